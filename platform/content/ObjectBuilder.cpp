/*
 * Turns JSON descriptions into live objects in a scene. The caller runs create for the root
 * objects and then applyFields; the first call makes objects and components and queues their field
 * values, the second writes those values and then the queued overrides. A template instance is
 * built by a nested builder that has its own ids but shares the object count, and that finishes
 * both passes before the outer builder goes on. The queues hold pointers into the JSON, so the
 * caller must keep it alive until applyFields returns.
 */
#include "platform/content/ObjectBuilder.h"

#include <algorithm>
#include <set>

#include "platform/content/ContentFiles.h"
#include "platform/content/Template.h"
#include "platform/core/ContentError.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {
// A key outside this set stops the build, so a new key has to be added here as well as read below.
// "comment" is accepted and ignored.
const std::set<std::string> kObjectKeys = {"id",       "name",     "tag",        "layer",    "active",
                                           "position", "rotation", "scale",      "components", "children",
                                           "template", "overrides", "comment"};
// What an override may set on an object besides its components' fields.
const std::set<std::string> kOverridableObjectKeys = {"name", "tag", "layer", "active", "position", "rotation", "scale"};
}  // namespace

// The outermost builder starts the count at zero and nested ones share its pointer, so the object
// limit covers the whole nest rather than a single file.
ObjectBuilder::ObjectBuilder(Scene& scene, std::string file, const ObjectBuilder* outer)
    : scene_(scene),
      file_(std::move(file)),
      outer_(outer),
      objectsMade_(outer ? outer->objectsMade_ : std::make_shared<size_t>(0)) {}

// The walk starts at this builder, so a template that names itself directly is caught as well as
// one reached through others.
bool ObjectBuilder::isBuilding(const std::string& templateFile) const {
  for (const ObjectBuilder* b = this; b; b = b->outer_)
    if (b->file_ == templateFile) return true;
  return false;
}

std::string ObjectBuilder::loopThrough(const std::string& templateFile) const {
  // Files are gathered from the innermost outwards and printed in reverse. The walk stops at the
  // repeated file, so a scene around the loop does not appear in the message.
  std::vector<const std::string*> files;
  for (const ObjectBuilder* b = this; b; b = b->outer_) {
    files.push_back(&b->file_);
    if (b->file_ == templateFile) break;
  }
  std::string chain;
  for (auto f = files.rbegin(); f != files.rend(); ++f) chain += **f + " -> ";
  return chain + templateFile;
}

void ObjectBuilder::fail(const std::string& jsonPath, const std::string& problem) const {
  throw ContentError(file_, jsonPath, problem);
}

// Sets what an object has apart from components and children. It serves plain objects, instance
// roots and single-key overrides alike: an absent key leaves the current value alone, which is how
// an instance keeps what its template set.
void ObjectBuilder::applyCommon(Object& o, const Json& d, const std::string& p, bool isInstance) {
  for (auto it = d.begin(); it != d.end(); ++it)
    if (!kObjectKeys.count(it.key())) fail(p + "/" + it.key(), "unknown object key \"" + it.key() + "\"");
  if (d.contains("id")) {
    if (!d["id"].is_string()) fail(p + "/id", "expected a string");
    std::string id = d["id"].get<std::string>();
    // Ids are unique per builder, so two instances of one template can repeat the same inner ids
    // without a clash.
    if (ids_.count(id)) fail(p + "/id", "id \"" + id + "\" is used twice");
    ids_[id] = &o;
  }
  NullFieldReader plain;
  // Returns false for an absent key and leaves the value untouched. The type of the variable
  // passed in selects the codec, and a codec's error gains the file and JSON path here.
  auto read = [&](const char* key, auto& value) {
    if (!d.contains(key)) return false;
    try {
      FieldCodec<std::remove_reference_t<decltype(value)>>::read(d[key], value, plain);
    } catch (const FieldError& e) {
      fail(p + "/" + key, e.what());
    }
    return true;
  };
  std::string s;
  if (read("name", s)) o.setName(s);
  if (read("tag", s)) o.setTag(s);
  if (d.contains("layer")) {
    const Json& l = d["layer"];
    if (l.is_number_integer()) {
      o.setLayer(l.get<int>());
    } else if (l.is_string()) {
      // Names go through the installed layer table. Without one, "Default" is the single name
      // understood and means layer 0; integers above skip the table.
      auto* cfg = scene_.runtime().service<ContentConfig>();
      std::optional<int> idx;
      if (cfg && cfg->layerIndex) idx = cfg->layerIndex(l.get<std::string>());
      else if (l.get<std::string>() == "Default") idx = 0;
      if (!idx) fail(p + "/layer", "unknown layer \"" + l.get<std::string>() + "\"");
      o.setLayer(*idx);
    } else {
      fail(p + "/layer", "expected a layer name");
    }
  }
  Vec3 v;
  Quat q;
  if (read("position", v)) o.transform().setLocalPosition(v);
  if (read("rotation", q)) o.transform().setLocalRotation(q);
  if (read("scale", v)) o.transform().setLocalScale(v);
  bool active = true;
  if (read("active", active)) o.setActive(active);
  (void)isInstance;
}

// Counts the ancestors of the parent, so the depth limit also covers objects added under an
// existing tree: a parent that is itself a root gives depth 1.
Object& ObjectBuilder::create(const Json& d, const std::string& p, Transform* parent) {
  int depth = 0;
  for (const Transform* t = parent; t; t = t->parent()) ++depth;
  return build(d, p, parent, depth);
}

Object& ObjectBuilder::build(const Json& d, const std::string& p, Transform* parent, int depth) {
  // Roots have depth 0, so with a limit of 128 the deepest object allowed is at depth 127.
  if (depth >= kMaxDepth) fail(p, "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
  if (++*objectsMade_ > kMaxObjects)
    fail(p, "more than " + std::to_string(kMaxObjects) + " objects (templates within templates included)");
  if (!d.is_object()) fail(p, "expected an object description, got " + jsonTypeName(d));
  // Instances leave here, before an object is created, because the template's own root becomes the
  // object.
  if (d.contains("template")) return createInstance(d, p, parent, depth);
  if (d.contains("overrides")) fail(p + "/overrides", "overrides belong to template instances");

  // "Object" stays as the name when the description gives none.
  Object& o = scene_.createObject("Object", parent);
  created_.push_back(&o);
  applyCommon(o, d, p, false);

  if (d.contains("components")) {
    const Json& list = d["components"];
    if (!list.is_array()) fail(p + "/components", "expected a list of components");
    for (size_t i = 0; i < list.size(); ++i) {
      std::string cp = p + "/components/" + std::to_string(i);
      const Json& c = list[i];
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        fail(cp, "a component needs a \"type\" naming its class");
      std::string type = c["type"].get<std::string>();
      auto comp = scene_.runtime().types().create(type);
      if (!comp) fail(cp + "/type", "unknown component type \"" + type + "\"");
      Component* added = o.addComponent(std::move(comp));
      // Fields wait until applyFields, since a reference may name an object further down the file.
      // The pointer goes to the JSON element itself, not to a copy.
      fields_.push_back({added, &c, cp});
    }
  }
  if (d.contains("children")) {
    const Json& kids = d["children"];
    if (!kids.is_array()) fail(p + "/children", "expected a list of objects");
    for (size_t i = 0; i < kids.size(); ++i)
      build(kids[i], p + "/children/" + std::to_string(i), &o.transform(), depth + 1);
  }
  return o;
}

// Builds the template completely, then lays the instance's own keys over its root. Overrides are
// queued instead, because their values may refer to objects of the outer file that do not exist
// yet.
Object& ObjectBuilder::createInstance(const Json& d, const std::string& p, Transform* parent, int depth) {
  if (!d["template"].is_string()) fail(p + "/template", "expected a template path");
  std::string path = d["template"].get<std::string>();
  std::shared_ptr<Template> t;
  // Loading parses the template without building it, so a template that contains itself loads
  // normally and is caught by the isBuilding check below.
  try {
    t = std::static_pointer_cast<Template>(scene_.runtime().assets().load(typeid(Template), path));
  } catch (const ContentError& e) {
    // A template that is not there is this file's fault; one that is broken names its own file.
    if (e.problem().rfind("cannot open", 0) == 0) fail(p + "/template", "unknown template \"" + path + "\"");
    throw;
  } catch (const std::exception& e) {
    fail(p + "/template", "unknown template \"" + path + "\" (" + e.what() + ")");
  }
  // applyCommon accepts both keys as known ones, so without this check they would be dropped
  // silently.
  if (d.contains("components") || d.contains("children"))
    fail(p, "a template instance takes overrides, not components or children");
  // Compares the path stored in the template, which has its ".json" ending, so "coin" and
  // "coin.json" count as the same file.
  if (isBuilding(t->path))
    fail(p + "/template", "template \"" + path + "\" contains itself (" + loopThrough(t->path) + ")");
  // The template's own ids and references stay inside it; the instance is one object here.
  ObjectBuilder inner(scene_, t->path, this);
  // For example, with 10 objects made, build raised the count to 11; this returns it to 10 and the
  // inner build makes it 11 again, so the instance counts once.
  --*objectsMade_;  // the instance's root is counted again as the template's root
  Object& root = inner.build(*t->root, "", parent, depth);
  // The template's fields must be written before the outer builder's overrides, which would
  // otherwise be overwritten. A "/Path" reference inside the template can find just those scene
  // objects that exist by now.
  inner.applyFields();
  // The inner objects join this builder's list so that instantiate can hand them to abandonBatch
  // if a later step fails.
  created_.insert(created_.end(), inner.created().begin(), inner.created().end());
  // Runs on the outer builder, so an "id" on the instance is registered in this file's ids and
  // points to the template's root.
  applyCommon(root, d, p, true);
  if (d.contains("overrides")) {
    const Json& ov = d["overrides"];
    if (!ov.is_object()) fail(p + "/overrides", "expected {\"Child/Type.field\": value}");
    for (auto it = ov.begin(); it != ov.end(); ++it)
      overrides_.push_back({&root, it.key(), &it.value(), p + "/overrides/" + it.key()});
  }
  return root;
}

// Second pass, to be run once all create calls are done. Overrides come after the fields, so an
// override wins over a value from the template. Both queues are emptied, so a repeated call would
// not write the same values again.
void ObjectBuilder::applyFields() {
  for (auto& pf : fields_) {
    for (auto it = pf.desc->begin(); it != pf.desc->end(); ++it) {
      const std::string& key = it.key();
      if (key == "type" || key == "comment") continue;
      std::string fp = pf.jsonPath + "/" + key;
      // "enabled" belongs to the component itself, so it is handled before the lookup among the
      // class's fields.
      if (key == "enabled") {
        if (!it.value().is_boolean()) fail(fp, "expected true or false");
        pf.component->setEnabled(it.value().get<bool>());
        continue;
      }
      readField(*pf.component, key, it.value(), fp);
    }
  }
  fields_.clear();
  for (auto& o : overrides_) applyOverride(o);
  overrides_.clear();
}

void ObjectBuilder::applyOverride(const PendingOverride& o) {
  // "Child/Sub/Type.field" or "Type.field" on the instance's root; "Child/Sub/position" (or
  // another of the object's own keys) sets what the object's description would.
  size_t slash = o.key.rfind('/');
  // "Child/Sub/Type.field" gives the object path "Child/Sub" and the last part "Type.field".
  // Without a slash the path is empty and the target is the instance's root.
  std::string objPath = slash == std::string::npos ? "" : o.key.substr(0, slash);
  std::string last = slash == std::string::npos ? o.key : o.key.substr(slash + 1);
  Object* target = o.instance;
  if (!objPath.empty()) {
    Transform* t = o.instance->transform().find(objPath);
    if (!t) fail(o.jsonPath, "the template has no object \"" + objPath + "\"");
    target = &t->object();
  }
  size_t dot = last.find('.');
  if (dot == std::string::npos) {
    if (!kOverridableObjectKeys.count(last))
      fail(o.jsonPath, "an override sets \"Type.field\" or an object's name, tag, layer, active, position, "
                       "rotation or scale");
    // applyCommon appends "/" and the key to the path it is given, so both are cut off first:
    // "/objects/0/overrides/Child/position" is passed as "/objects/0/overrides/Child", and an
    // error names the full path again.
    applyCommon(*target, Json{{last, *o.value}}, o.jsonPath.substr(0, o.jsonPath.size() - last.size() - 1), true);
    return;
  }
  std::string type = last.substr(0, dot), field = last.substr(dot + 1);
  Component* c = target->getComponent(type);
  if (!c) fail(o.jsonPath, "object \"" + target->name() + "\" has no " + type);
  // As in a component's own description, "enabled" switches the component itself.
  if (field == "enabled") {
    if (!o.value->is_boolean()) fail(o.jsonPath, "expected true or false");
    c->setEnabled(o.value->get<bool>());
    return;
  }
  readField(*c, field, *o.value, o.jsonPath);
}

// Looks the field up by name in the component's class information; a component without any is
// reported as having no such field.
void ObjectBuilder::readField(Component& c, const std::string& name, const Json& value, const std::string& jsonPath) {
  const ClassInfo* info = c.classInfo();
  const FieldInfo* f = info ? info->field(name) : nullptr;
  if (!f) fail(jsonPath, "unknown field \"" + name + "\" of " + c.className());
  // The game sets these while it runs; a value written here would be overwritten or,
  // worse, taken for a setting that the game never reads.
  if (f->isState)
    fail(jsonPath, "field \"" + name + "\" of " + c.className() + " is live state, set by the game as it runs; " +
                       "content cannot set it");
  try {
    // This builder is passed as the reader, so references and assets met while decoding come back
    // to object and asset below.
    f->read(&c, value, *this);
  } catch (const FieldError& e) {
    fail(jsonPath, e.what());
  }
}

// Resolves a reference for a field being read. "@id" is looked up in this builder's file, "/Path"
// in the whole scene, and null gives an empty reference. Errors are FieldErrors because the JSON
// path is not known here; readField adds it.
ObjectRef ObjectBuilder::object(const Json& ref) {
  if (ref.is_null()) return {};
  if (!ref.is_string()) throw FieldError("expected an object reference \"@id\" or \"/Path\", got " + jsonTypeName(ref));
  std::string r = ref.get<std::string>();
  if (r.empty()) throw FieldError("empty object reference (use null for none)");
  if (r[0] == '@') {
    size_t slash = r.find('/');
    // In "@door/Handle" the slash is at index 5, so 4 characters from index 1 give the id "door",
    // and "Handle" is then searched for below that object.
    std::string id = r.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    auto it = ids_.find(id);
    if (it == ids_.end()) throw FieldError("dangling reference: no object with id \"" + id + "\"");
    if (slash == std::string::npos) return it->second;
    Transform* t = it->second->transform().find(r.substr(slash + 1));
    if (!t) throw FieldError("dangling reference: \"" + r + "\" names no object");
    return &t->object();
  }
  if (r[0] == '/') {
    Object* o = scene_.find(r);
    if (!o) throw FieldError("dangling reference: no object at \"" + r + "\"");
    return o;
  }
  throw FieldError("an object reference starts with @ (id) or / (path): \"" + r + "\"");
}

// Loader failures become FieldErrors, so readField reports them at the field that asked for the
// asset.
std::shared_ptr<void> ObjectBuilder::asset(std::type_index type, const std::string& path) {
  try {
    return scene_.runtime().assets().load(type, path);
  } catch (const ContentError& e) {
    // The asset's own file and place stay in the text, so the message shows both the broken file
    // and the field that refers to it.
    throw FieldError(std::string("in ") + e.what());
  } catch (const std::exception& e) {
    throw FieldError(e.what());
  }
}

// Registered classes are tried first; other types get the name given with their asset loader.
std::string ObjectBuilder::typeName(std::type_index type) const {
  if (const ClassInfo* info = scene_.runtime().types().find(type)) return info->name;
  return scene_.runtime().assets().typeName(type);
}

}  // namespace tf
