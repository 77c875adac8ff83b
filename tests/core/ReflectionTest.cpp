// A description written with the name macros: each member under its own name (a private
// member without its trailing underscore), live state and class-level members told apart
// from settings, a base class's fields and operations inherited, and the class under the
// name its TF_COMPONENT line gives.
#include <gtest/gtest.h>

#include "platform/core/Describe.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace tf {
namespace {

class Gauge : public Component {
 public:
  TF_COMPONENT(Gauge);
  void Ping() { ++pings; }
  int pings = 0;
  float reach() const { return reach_; }

 private:
  float reach_ = 1;  // metres
};

class Dial : public Gauge {
 public:
  TF_COMPONENT(Dial);
  int count = 0;
  int turns = 0;  // counted while the game runs
  static inline int sDials = 0;
  void Reset() { count = 0; }
  void SetCount(int n) { count = n; }
};

void Gauge::describe(ClassBuilder<Gauge>& c) { c.TF_FIELD(reach_).TF_OP(Ping); }

void Dial::describe(ClassBuilder<Dial>& c) {
  c.inherit<Gauge>().TF_FIELD(count).TF_STATE(turns).TF_STATIC(sDials).TF_OP(Reset).op("Set", &Self::SetCount);
}

TEST(ReflectionTest, MacrosNameEachMemberOnceAndTellStateFromSettings) {
  Runtime rt;
  rt.log().setEcho(false);
  registerComponents<Gauge, Dial>(rt.types());
  ASSERT_NE(rt.types().find("Gauge"), nullptr);
  const ClassInfo* dial = rt.types().find("Dial");
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(dial->type, std::type_index(typeid(Dial)));

  struct Field {
    const char* name;
    bool isState;
    bool isStatic;
  };
  const Field fields[] = {{"reach", false, false}, {"count", false, false}, {"turns", true, false}, {"sDials", true, true}};
  ASSERT_EQ(dial->fields.size(), std::size(fields));
  for (size_t i = 0; i < std::size(fields); ++i) {
    SCOPED_TRACE(fields[i].name);
    EXPECT_EQ(dial->fields[i].name, fields[i].name);
    EXPECT_EQ(dial->fields[i].isState, fields[i].isState);
    EXPECT_EQ(dial->fields[i].isStatic, fields[i].isStatic);
  }
  struct Operation {
    const char* name;
    bool takesArgument;
  };
  const Operation operations[] = {{"Ping", false}, {"Reset", false}, {"Set", true}};
  ASSERT_EQ(dial->operations.size(), std::size(operations));
  for (size_t i = 0; i < std::size(operations); ++i) {
    SCOPED_TRACE(operations[i].name);
    EXPECT_EQ(dial->operations[i].name, operations[i].name);
    EXPECT_EQ(dial->operations[i].takesArgument, operations[i].takesArgument);
  }

  // The description reaches the members it names, the inherited ones included.
  Object& o = rt.newScene().createObject("Dial");
  auto* d = static_cast<Dial*>(o.addComponent(rt.types().create("Dial")));
  NullFieldReader none;
  dial->field("reach")->read(d, Json(2.5), none);
  EXPECT_FLOAT_EQ(d->reach(), 2.5f);
  const Json seven(7);
  EXPECT_EQ(sendMessage(o, "Set", &seven), 1);
  EXPECT_EQ(dial->field("count")->write(d), 7);
  EXPECT_EQ(sendMessage(o, "Ping"), 1);
  EXPECT_EQ(d->pings, 1);
}

}  // namespace
}  // namespace tf
