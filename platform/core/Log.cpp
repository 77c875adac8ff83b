/*
 * Keeps each line before passing it to stderr, the file and last the listener, so a listener that
 * searches the log already finds that line.
 */
#include "platform/core/Log.h"

#include <iostream>

namespace tf {

void Log::write(const std::string& line) {
  lines_.push_back(line);
  if (echo_) std::cerr << line << '\n';
  if (file_.is_open()) file_ << line << '\n' << std::flush;
  if (listener_) listener_(line);
}

bool Log::openFile(const std::string& path) {
  file_.open(path, std::ios::out | std::ios::trunc);
  return file_.is_open();
}

// A start past the end finds nothing.
bool Log::contains(const std::string& text, size_t from) const {
  for (size_t i = from; i < lines_.size(); ++i)
    if (lines_[i].find(text) != std::string::npos) return true;
  return false;
}

}  // namespace tf
