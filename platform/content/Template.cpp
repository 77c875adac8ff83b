/*
 * Parses content JSON with readable error positions, and loads and copies templates. Loading keeps
 * the root object's description as shared JSON; instantiate then runs an ObjectBuilder over it for
 * each copy, inside a scene batch. Parsing errors are thrown as ContentErrors, while a failed
 * build in instantiate is logged and returned as null.
 */
#include "platform/content/Template.h"

#include "platform/content/ContentFiles.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/core/ContentError.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {

// Where a byte of the text is, as a person finds it in an editor.
std::string lineAndColumn(const std::string& text, size_t byte) {
  size_t line = 1, col = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// The library's message without its "[json.exception.…] " tag.
std::string problemOf(const Json::exception& e) {
  std::string what = e.what();
  const auto tagEnd = what.find("] ");
  return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}

}  // namespace

Json parseContentJson(const std::string& text, const std::string& file) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    std::string what = e.what();
    auto pos = what.find("parse error");
    // The parser counts bytes from 1 and lineAndColumn takes an offset from 0. A zero is kept as
    // it is, because subtracting 1 from an unsigned zero would wrap to a huge value.
    throw ContentError(file, lineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1),
                       "bad JSON: " + (pos == std::string::npos ? what : what.substr(pos)));
  } catch (const Json::exception& e) {
    // A number past a double's range (1e400) stops the parser without a position; the
    // number itself, quoted in the message, shows where it is.
    const std::string problem = problemOf(e);
    const auto open = problem.find('\''), close = problem.rfind('\'');
    size_t at = std::string::npos;
    // Takes the text between the first and last quote of the message, such as 1e400, and reports
    // its first occurrence in the file. With fewer than two quotes there is nothing to search for
    // and the place stays empty.
    if (open != std::string::npos && close > open) at = text.find(problem.substr(open + 1, close - open - 1));
    throw ContentError(file, at == std::string::npos ? "" : lineAndColumn(text, at), "bad JSON: " + problem);
  }
}

std::shared_ptr<Template> loadTemplate(Runtime& runtime, const std::string& path) {
  std::string file = path;
  // "coin" becomes "coin.json", and a path that already has the ending is unchanged. The length
  // test comes first because the subtraction would wrap on a shorter path.
  if (file.size() < 5 || file.substr(file.size() - 5) != ".json") file += ".json";
  std::string error;
  auto text = readContentFile(runtime, file, &error);
  if (!text) throw ContentError(file, "", error);
  return parseTemplate(*text, file);
}

std::shared_ptr<Template> parseTemplate(const std::string& text, const std::string& file) {
  Json j = parseContentJson(text, file);
  if (!j.is_object() || !j.contains("object") || !j["object"].is_object())
    throw ContentError(file, "", "a template holds one root object under \"object\"");
  auto t = std::make_shared<Template>();
  t->path = file;
  // The description is moved out of the parsed document and made const, since all copies of the
  // template are built from this one tree.
  t->root = std::make_shared<const Json>(std::move(j["object"]));
  return t;
}

Object* instantiate(Scene& scene, const Template& tmpl, const Vec3* position, const Quat* rotation,
                    Transform* parent) {
  scene.beginBatch();
  ObjectBuilder builder(scene, tmpl.path);
  try {
    Object& root = builder.create(*tmpl.root, "", parent);
    builder.applyFields();
    // Applied after the fields and the template's own local transform, so the caller's world
    // values win even under a parent.
    if (position) root.transform().setPosition(*position);
    if (rotation) root.transform().setRotation(*rotation);
    scene.endBatch();
    return &root;
  } catch (const std::exception& e) {
    // The batch is abandoned instead of ended, with the list of objects the builder recorded.
    scene.abandonBatch(builder.created());
    scene.runtime().log().write(std::string("Instantiate failed: ") + e.what());
    return nullptr;
  }
}

Object* instantiate(Scene& scene, const Template& tmpl, const Vec3& position, const Quat& rotation) {
  return instantiate(scene, tmpl, &position, &rotation, nullptr);
}

}  // namespace tf
