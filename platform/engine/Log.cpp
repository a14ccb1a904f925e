/*
 * Sends each line to the current runtime's sink, or to standard error without one, and turns a
 * caught exception into an error line.
 */
#include "platform/engine/Log.h"

#include <cstdio>

#include "platform/engine/Runtime.h"

namespace engine {

void Log(LogLevel level, std::string_view text) {
  if (Runtime::current && Runtime::current->host.log) return Runtime::current->host.log(level, text);
  LogToStandardError(level, text);
}

void LogToStandardError(LogLevel level, std::string_view text) {
  const char* name = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
  const std::string line = fmt::format("[{}] {}\n", name, text);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void LogCurrentException(const Tracked* owner) {
  const std::string where = owner ? owner->Describe() : "a callback";
  try {
    // Throws the exception being handled again to learn its type, so call this only while one is
    // being handled; otherwise the program terminates.
    throw;
  } catch (const std::exception& exception) {
    LogError("Exception in {}: {}", where, exception.what());
  } catch (...) {
    LogError("Exception in {}", where);
  }
}

}  // namespace engine
