#pragma once
#include <stdexcept>
#include <string>

namespace tf {

// A broken content file: names the file, the place in it (a JSON path such as
// /objects/3/components/0/fields/mass) and what is wrong.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string jsonPath, std::string problem)
      : std::runtime_error(file + ": " + (jsonPath.empty() ? "" : jsonPath + ": ") + problem),
        file_(std::move(file)),
        jsonPath_(std::move(jsonPath)),
        problem_(std::move(problem)) {}
  const std::string& file() const { return file_; }
  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_, jsonPath_, problem_;
};

}  // namespace tf
