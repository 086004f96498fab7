/*
 * Checks how shared pointers to a class family are written and read when the object's real type
 * may differ from the declared one. Registered names travel in the "Class" key; the reader creates
 * the named kind, and failures report the field, the name, the type and the data. Shape, Tool and
 * Rule are roots of three families, and Drawing holds pointers to them. The fixture must register
 * the kinds before any test reads or writes one.
 */
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace jsonsample {

// SerialKindRoot marks the class at the top of a family. The virtual members make the type
// polymorphic, which the dynamic_cast checks in the tests need.
struct Shape {
    using SerialKindRoot = Shape;
    virtual ~Shape() = default;

    std::string id;
    // An ordinary member that the reader also consults for the kind when "Class" is missing, null
    // or empty.
    std::string type;
    // Counts post-read hooks and is not a serial member. Shape's hook adds 1 and Square's adds 10,
    // so the total tells which ran and how often.
    int32_t hooks = 0;

    virtual void PostDeserialization() { ++hooks; }

    static auto SerialMembers() {
        return serial::Members(serial::Field("id", &Shape::id), serial::Field("type", &Shape::type));
    }
    SERIAL_RECORD(Shape);
};
SERIAL_DEFINE(Shape)

struct Circle : Shape {
    int32_t radius = 0;

    static auto SerialMembers() {
        // The base's members are not picked up by themselves once a kind has its own list; Inherit
        // adds "id" and "type" to it.
        return serial::Members(serial::Inherit<Shape>(), serial::Field("r", &Circle::radius));
    }
    SERIAL_RECORD(Circle);
};
SERIAL_DEFINE(Circle)

// A kind that declares no members of its own reads and writes those of its base.
struct Square : Shape {
    // Does not call the base hook, so one read must leave exactly 10, not 11.
    void PostDeserialization() override { hooks += 10; }
    SERIAL_RECORD(Square);
};
SERIAL_DEFINE(Square)

struct Blob : Shape {};


// A base that is itself registered can be named by a text, and is still written without a class name.
struct Tool {
    using SerialKindRoot = Tool;
    virtual ~Tool() = default;
    int32_t size = 0;
    static auto SerialMembers() { return serial::Members(serial::Field("size", &Tool::size)); }
    SERIAL_RECORD(Tool);
};
SERIAL_DEFINE(Tool)

// A marked base that cannot be created itself.
struct Rule {
    using SerialKindRoot = Rule;
    virtual ~Rule() = default;
    virtual int32_t Limit() const = 0;
    static auto SerialMembers() { return serial::Members(); }
    SERIAL_RECORD(Rule);
};
SERIAL_DEFINE(Rule)

struct MaxRule : Rule {
    int32_t max = 0;
    int32_t Limit() const override { return max; }
    // Rule has no members of its own, so there is nothing to inherit here.
    static auto SerialMembers() { return serial::Members(serial::Field("max", &MaxRule::max)); }
    SERIAL_RECORD(MaxRule);
};
SERIAL_DEFINE(MaxRule)

struct Drawing {
    // The fields cover different cases: a root that can be created, a list of them, a pointer
    // declared as a concrete kind, an abstract root, and a root that is itself registered.
    std::shared_ptr<Shape> main;
    std::vector<std::shared_ptr<Shape>> shapes;
    std::shared_ptr<Circle> circle;
    std::shared_ptr<Rule> rule;
    std::shared_ptr<Tool> tool;

    static auto SerialMembers() {
        return serial::Members(serial::Field("main", &Drawing::main), serial::Field("shapes", &Drawing::shapes),
                               serial::Field("circle", &Drawing::circle), serial::Field("rule", &Drawing::rule),
                               serial::Field("tool", &Drawing::tool));
    }
    SERIAL_RECORD(Drawing);
};
SERIAL_DEFINE(Drawing)

void RegisterSampleKinds() {
    // Shape and Blob are not registered. Tests below rely on this: a plain Shape needs no name,
    // and writing a Blob must fail.
    serial::RegisterKind<Circle>("Circle");
    serial::RegisterKind<Square>("Square");
    serial::RegisterKind<Tool>("Tool");
    serial::RegisterKind<MaxRule>("MaxRule");
}

}  // namespace jsonsample

namespace {

// The sample kinds are registered once for the program, as a subsystem registers its own.
class SerialKinds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // googletest calls SetUpTestSuite again when the tests are repeated in one process, so the
        // flag keeps the kinds from being registered twice.
        static std::once_flag registered;
        std::call_once(registered, jsonsample::RegisterSampleKinds);
    }
};

using jsonsample::Circle;
using jsonsample::Drawing;
using jsonsample::Shape;
using jsonsample::Square;

TEST_F(SerialKinds, KindsCarryTheirClassNameAndTheBaseCarriesNone) {
    Drawing drawing;
    auto circle = std::make_shared<Circle>();
    circle->id = "c1";
    circle->radius = 3;
    drawing.main = circle;
    // The plain Shape matches the declared type and is written without "Class"; the Square needs
    // the name even though it has nothing else to write.
    drawing.shapes = {std::make_shared<Shape>(), std::make_shared<Square>()};
    auto rule = std::make_shared<jsonsample::MaxRule>();
    rule->max = 4;
    drawing.rule = rule;
    // The keys are sorted, and the null "circle" and "tool" pointers are left out.
    EXPECT_EQ(serial::ToText(drawing, serial::Mode::Sparse),
              R"({"main":{"Class":"Circle","id":"c1","r":3},"rule":{"Class":"MaxRule","max":4},)"
              R"("shapes":[{},{"Class":"Square"}]})");
}

TEST_F(SerialKinds, TheReaderCreatesTheNamedKind) {
    struct Case {
        const char* text;
        const char* expectedType;  // of the object created for "main"
    };
    // A usable "Class" wins over "type". "type" is only a hint: an unknown name such as "Hexagon",
    // or a registered kind from another family such as "MaxRule", falls back to the plain Shape
    // without an error.
    const Case cases[] = {
        {R"({"main":{"Class":"Circle","r":2}})", "Circle"},
        {R"({"main":{"Class":"Square"}})", "Square"},
        {R"({"main":{}})", "Shape"},
        {R"({"main":{"type":"Square"}})", "Square"},
        {R"({"main":{"Class":"","type":"Circle"}})", "Circle"},
        {R"({"main":{"Class":null,"type":"Circle"}})", "Circle"},
        {R"({"main":{"type":"Hexagon"}})", "Shape"},
        {R"({"main":{"type":"MaxRule"}})", "Shape"},
        {R"({"main":{"Class":"Circle","type":"Square"}})", "Circle"},
    };
    for (const Case& c : cases) {
        const auto drawing = serial::FromText<Drawing>(c.text);
        ASSERT_NE(drawing.main, nullptr) << c.text;
        // Circle and Square are unrelated to each other, so at most one cast succeeds, and what
        // remains is reported as a Shape.
        const std::string created = dynamic_cast<Circle*>(drawing.main.get())   ? "Circle"
                                    : dynamic_cast<Square*>(drawing.main.get()) ? "Square"
                                                                                : "Shape";
        EXPECT_EQ(created, c.expectedType) << c.text;
    }
}

TEST_F(SerialKinds, AKindReadsItsOwnAndItsBaseMembersAndRunsItsOwnHookOnce) {
    const auto drawing = serial::FromText<Drawing>(
        R"({"main":{"Class":"Circle","id":"c","r":5},"shapes":[{"type":"Square","id":"s"},{"id":"p"}]})");
    const auto* circle = dynamic_cast<const Circle*>(drawing.main.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->id, "c");
    EXPECT_EQ(circle->radius, 5);
    // Circle inherits Shape's hook; a count of 2 would mean that it ran once for the kind and once
    // more for the base.
    EXPECT_EQ(circle->hooks, 1);
    ASSERT_EQ(drawing.shapes.size(), 2u);
    EXPECT_EQ(drawing.shapes[0]->type, "Square") << "\"type\" is also an ordinary member";
    EXPECT_EQ(drawing.shapes[0]->hooks, 10);
    EXPECT_EQ(drawing.shapes[1]->hooks, 1);

    // Compares texts, since the pointers in two drawings never match: writing, reading and writing
    // again must change nothing.
    const std::string text = serial::ToText(drawing, serial::Mode::Sparse);
    EXPECT_EQ(serial::ToText(serial::FromText<Drawing>(text), serial::Mode::Sparse), text);
}

TEST_F(SerialKinds, AClassNamingNoKindFailsWithTheFieldTheNameTheTypeAndTheData) {
    struct Case {
        const char* text;
        const char* message;
        const char* path;
    };
    // A bad "Class" is an error, unlike a bad "type". The name must fit the field as well as be
    // registered: Square is known but is no Circle. Rule is abstract, so leaving out the name
    // fails too, with an empty name in the message. The message gives just the field, while Path
    // also holds the list index, as in "shapes[1]"; the data keeps the key order of the text.
    const Case cases[] = {
        {R"({"main":{"Class":"Hexagon","id":"h"}})",
         "Field: main => No type found called Hexagon! Cannot construct field of type: jsonsample::Shape\n"
         R"((Data: {"Class":"Hexagon","id":"h"}))",
         "main"},
        {R"({"shapes":[{},{"id":"x","Class":"MaxRule"}]})",
         "Field: shapes => No type found called MaxRule! Cannot construct field of type: jsonsample::Shape\n"
         R"((Data: {"id":"x","Class":"MaxRule"}))",
         "shapes[1]"},
        {R"({"circle":{"Class":"Square"}})",
         "Field: circle => No type found called Square! Cannot construct field of type: jsonsample::Circle\n"
         R"((Data: {"Class":"Square"}))",
         "circle"},
        {R"({"rule":{"max":1}})",
         "Field: rule => No type found called ! Cannot construct field of type: jsonsample::Rule\n"
         R"((Data: {"max":1}))",
         "rule"},
        {R"({"main":{"Class":5}})",
         "Field: main => No type found called 5! Cannot construct field of type: jsonsample::Shape\n"
         R"((Data: {"Class":5}))",
         "main"},
    };
    for (const Case& c : cases) {
        try {
            serial::FromText<Drawing>(c.text);
            // Reached only when nothing was thrown. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "no failure for " << c.text;
        } catch (const serial::Error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
            EXPECT_EQ(error.Path(), c.path);
        }
    }
}

TEST_F(SerialKinds, WritingAKindWithoutRegisteredNameIsAnError) {
    Drawing drawing;
    // The first element is valid, so the path in the error must point at the second one, index 1.
    drawing.shapes = {std::make_shared<Shape>(), std::make_shared<jsonsample::Blob>()};
    try {
        serial::ToText(drawing, serial::Mode::Sparse);
        ADD_FAILURE() << "an unregistered kind was written";
    } catch (const serial::Error& error) {
        EXPECT_EQ(error.Path(), "shapes[1]");
        EXPECT_NE(std::string(error.what()).find("jsonsample::Blob"), std::string::npos) << error.what();
    }
}

TEST_F(SerialKinds, ADeclaredKindIsCreatedWhenNothingIsNamed) {
    // "circle" is declared as Circle, which can be created without a name; "rule" needs one
    // because its declared type is abstract.
    const auto drawing = serial::FromText<Drawing>(R"({"circle":{"r":1},"rule":{"Class":"MaxRule","max":8}})");
    ASSERT_NE(drawing.circle, nullptr);
    EXPECT_EQ(drawing.circle->radius, 1);
    ASSERT_NE(drawing.rule, nullptr);
    EXPECT_EQ(drawing.rule->Limit(), 8);
}

TEST_F(SerialKinds, ARegisteredBaseIsReadByNameAndWrittenWithoutIt) {
    const auto drawing = serial::FromText<Drawing>(R"({"tool":{"Class":"Tool","size":3}})");
    ASSERT_NE(drawing.tool, nullptr);
    EXPECT_EQ(drawing.tool->size, 3);
    // Tool is registered, but the object is exactly the declared type, so the name read from the
    // text is not written back.
    EXPECT_EQ(serial::ToText(drawing, serial::Mode::Sparse), R"({"tool":{"size":3}})");
}

TEST_F(SerialKinds, KindsAtTheTopOfADocument) {
    // A null element becomes a null pointer and keeps its place in the list.
    const auto shapes = serial::FromText<std::vector<std::shared_ptr<Shape>>>(R"([{"Class":"Square"},null])");
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_NE(dynamic_cast<Square*>(shapes[0].get()), nullptr);
    EXPECT_EQ(shapes[1], nullptr);
    try {
        serial::FromText<std::shared_ptr<Shape>>(R"({"Class":"Oval"})");
        ADD_FAILURE() << "an unknown kind was read";
    } catch (const serial::Error& error) {
        // At the top of a document there is no field name, which leaves two spaces after "Field:".
        EXPECT_EQ(std::string(error.what()),
                  "Field:  => No type found called Oval! Cannot construct field of type: jsonsample::Shape\n"
                  R"((Data: {"Class":"Oval"}))");
    }
}

}  // namespace
