#pragma once
// What reflection knows of one field: its content name, whether it is a setting or live
// state, and how to read it from content and write it back. Light on purpose: headers
// include this; the codecs that fill `read` and `writeTo` (FieldCodec.h) are included
// only where a description is written (Describe.h) or content is read.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonFwd.h"

namespace tf {

class FieldReader;

// A field value that does not fit its field; the loader adds the file and JSON path.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// How values of one C++ type are read from content and written back out. Defined in
// FieldCodec.h, and beside the types that bring their own codec.
template <class T, class = void>
struct FieldCodec;

struct FieldInfo {
  std::string name;
  bool isStatic = false;
  // Set by the game while it runs (a count, a reference taken at start, a class-level
  // member): code and scripts read and write it, a content file may not set it.
  bool isState = false;
  std::function<void(void* owner, const Json& value, FieldReader& reader)> read;
  std::function<void(const void* owner, Json& out)> writeTo;

  // The value as content writes it (the script player compares fields in this form).
  Json write(const void* owner) const;
};

// A member's name as content writes it: the trailing underscore of a private member
// is not part of it.
inline std::string contentName(std::string_view member) {
  if (!member.empty() && member.back() == '_') member.remove_suffix(1);
  return std::string(member);
}

// Field list of a plain nested record (a joint's limits, a material).
//   struct JointLimits {
//     TF_RECORD(JointLimits);
//     float min = 0, max = 0;
//   };
//   void JointLimits::describeRecord(Fields<JointLimits>& f) { f.TF_FIELD(min).TF_FIELD(max); }
// The member functions are defined in Describe.h.
template <class T>
class Fields {
 public:
  explicit Fields(std::vector<FieldInfo>& out) : out_(out) {}

  template <class M, class C>
  Fields& field(std::string name, M C::*member);

 private:
  std::vector<FieldInfo>& out_;
};

}  // namespace tf

// Names a record: a `Self` alias for the field macros and its describeRecord.
#define TF_RECORD(Record) \
  using Self = Record;    \
  static void describeRecord(::tf::Fields<Record>& f)

// A field under its member's name: c.TF_FIELD(LifeCount) is c.field("LifeCount", &Self::LifeCount).
#define TF_FIELD(member) field(::tf::contentName(#member), &Self::member)
