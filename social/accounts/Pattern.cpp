#include "social/accounts/Pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Dervanto {
namespace {

// One step may scan the whole text, so the work is bounded by the two together.
constexpr unsigned kMaxSteps = 50'000;
constexpr std::size_t kMaxTextBytes = 2048;

// PCRE2's own "\w" leaves out the marks and most connectors, and takes in numbers that are not digits.
std::string SpellOutWordCharacters(std::string pattern) {
  for (std::size_t at; (at = pattern.find(R"(\w)")) != pattern.npos;) {
    pattern.replace(at, 2, R"(\p{L}\p{Mn}\p{Nd}\p{Pc})");
  }
  return pattern;
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* thing, void (*release)(T*)) {
  return {thing, release};
}

}  // namespace

bool MatchesPattern(std::string_view pattern, std::string_view text) {
  if (text.size() > kMaxTextBytes) return false;
  const std::string source = SpellOutWordCharacters(std::string(pattern));
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  const auto code =
      Own(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.c_str()), source.size(),
                        PCRE2_UTF | PCRE2_ANCHORED | PCRE2_ENDANCHORED, &error, &errorOffset, nullptr),
          pcre2_code_free);
  if (!code) throw std::invalid_argument("Not a regular expression: " + source);

  const auto limits = Own(pcre2_match_context_create(nullptr), pcre2_match_context_free);
  pcre2_set_match_limit(limits.get(), kMaxSteps);
  const auto match = Own(pcre2_match_data_create_from_pattern(code.get(), nullptr), pcre2_match_data_free);
  return pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, match.get(),
                     limits.get()) > 0;
}

}  // namespace Dervanto
