// The list of all variants, for the lobby, and their templates, for the table.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "games/videopoker/rules/VideoPokerGame.h"

namespace Dervanto {

enum class VariantFamily { JacksOrBetter, Bonus, DoubleDoubleBonus, AcesAndFaces, DeucesWild, Joker };

inline constexpr std::array kVariantFamilies = {VariantFamily::JacksOrBetter,     VariantFamily::Bonus,
                                                VariantFamily::DoubleDoubleBonus, VariantFamily::AcesAndFaces,
                                                VariantFamily::DeucesWild,        VariantFamily::Joker};

std::string_view FamilyTitle(VariantFamily family);

struct VariantInfo {
  std::string_view className;
  std::string_view templateName;  // Without "VideoPoker/"; also the name of its lobby button.
  std::string_view title;
  VariantFamily family;
  std::string_view tagline;  // What is special about it, in at most 34 characters. Pays are per coin.
  int jokersWild;            // As its rules have them, for a deck built without loading the variant.
  bool deucesWild;
  std::int64_t mostHandPay;  // In credits; see MostHandPay.
  // Adds the variant's component, which has no rules until it is created or SetUpRules is called.
  VideoPokerGame& (*addTo)(Object& object);
};

// In the lobby's order: family by family, as in kVariantFamilies.
std::span<const VariantInfo> AllVariants();
// By class name or template name; none when there is no such variant.
const VariantInfo* FindVariant(std::string_view name);

// The name under which a variant's template is registered: "VideoPoker/" and its template name.
std::string VariantTemplatePath(std::string_view templateName);
// Each template is one object that carries the variant's VideoPokerGame.
void RegisterVariantTemplates();

}  // namespace Dervanto
