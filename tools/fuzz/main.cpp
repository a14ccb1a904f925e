// What libFuzzer calls. The environment's TARSIVO_FUZZ_TARGET names the target; without it, the names are
// listed. TARSIVO_FUZZ_LOG shows the game's log.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/fuzz/Targets.h"
#include "tools/stress/Stress.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

const tools::fuzz::Target* chosen = nullptr;

// clang-format off
const std::string kAwkwardValues[] = {
    "0", "1", "-1", "2", "3", "7", "100", "101", "2147483646", "2147483647", "2147483648", "-2147483648",
    "9007199254740992", "3155378975999999999", "4611686018427387904", "9223372036854775806",
    "9223372036854775807", "9223372036854775808", "-9223372036854775808", "0.5", "-0.0", "1e-40", "3e38", "1e308",
    "null", "true", "[]", "{}", "[null]", R"({"":{}})", R"("")", R"(" ")", R"("12")", R"("../x")", R"("/x")",
    R"("{0}%s")", R"("\u0000")", R"("a,b|c_d")", R"("\ud83d\ude00")", '"' + std::string(300, 'W') + '"', "\"\xff\"",
};
// clang-format on

struct Span {
  std::size_t start, length;
};

// The plain values of a text: those of JSON members, and of "name=value" lines other than taps.
std::vector<Span> ValuesOf(std::string_view text) {
  std::vector<Span> values;
  for (std::size_t at = 0; at + 2 < text.size(); ++at) {
    const bool member = text.substr(at).starts_with("\":");
    if (!member && (text[at] != '=' || text.substr(0, at).ends_with("tap"))) continue;
    const std::size_t start = at + (member ? 2 : 1);
    if (text[start] == '{' || text[start] == '[') continue;
    const bool quoted = member && text[start] == '"';
    const std::size_t end = text.find_first_of(quoted ? "\"" : member ? ",}\n" : "\n", start + quoted);
    if (end == text.npos) break;
    values.push_back({start, end + quoted - start});
    at = end;
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("TARSIVO_FUZZ_TARGET");
  for (const auto& target : tools::fuzz::kTargets) {
    if (!name) std::puts(std::string(target.name).c_str());
    if (name && target.name == name) chosen = &target;
  }
  if (name && !chosen) std::fprintf(stderr, "There is no target %s\n", name);
  if (!chosen) std::exit(name ? 2 : 0);
  return 0;
}

// A Failure is left uncaught, which libFuzzer takes for a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen->run({reinterpret_cast<const char*>(data), size});
  return 0;
}

// A whole game tries only a few inputs a second, and changes to single bytes would spend most of those on
// malformed JSON. So two mutations in three keep the form and replace some values, for a target that reads
// text.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  tools::Dice dice(seed);
  std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<Span> values = ValuesOf(text);
  if (!chosen->text || values.empty() || dice.OneIn(3)) return LLVMFuzzerMutate(data, size, maxSize);

  const int odds = dice.Int(2, static_cast<int>(values.size()) / 2 + 2);
  for (auto value = values.rbegin(); value != values.rend(); ++value) {
    if (dice.OneIn(odds)) text.replace(value->start, value->length, dice.Pick(kAwkwardValues));
  }
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}
