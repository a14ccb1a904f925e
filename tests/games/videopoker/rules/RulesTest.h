// A fixture that loads variants from their templates, as the table does.
#pragma once

#include "games/videopoker/variants/Catalogue.h"
#include "platform/engine/Template.h"
#include "tests/support/EngineTest.h"

namespace testing {

class RulesTest : public EngineTest {
 protected:
  static Dervanto::VideoPokerGame& Load(std::string_view templateName) {
    Dervanto::RegisterVariantTemplates();
    const engine::Template found = engine::FindTemplate("VideoPoker/" + std::string(templateName));
    return *found.Instantiate(engine::Root()).Get<Dervanto::VideoPokerGame>();
  }
};

}  // namespace testing
