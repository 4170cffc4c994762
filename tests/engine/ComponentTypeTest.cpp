/*
 * Checks that component types can be found by their registered names and list their living
 * instances. Lark is registered and Unnamed is not, so the two show both outcomes of a lookup.
 */
#include "engine/fields/ComponentType.h"

#include <gmock/gmock.h>

#include <set>

#include "support/engine/EngineTest.h"

namespace velmora {
namespace {

struct Lark : Component {};
REGISTER_COMPONENT(Lark);

struct Unnamed : Component {};

using ComponentTypes = EngineTest;

TEST_F(ComponentTypes, OneMadeInCodeBeforeAnyTemplateNamesItHasItsNameAndInstances) {
    Lark* lark = Root()->Add<Lark>();
    EXPECT_EQ(lark->Type().Name(), "Lark");
    EXPECT_THAT(ComponentType::Of<Lark>().Instances(), testing::ElementsAre(lark));
    EXPECT_THAT(ComponentType::All(), testing::Contains(&ComponentType::Of<Lark>()));
    EXPECT_EQ(Root()->Add<Unnamed>()->Type().Name(), "an unregistered component");
}

TEST_F(ComponentTypes, EveryRegisteredNameFindsItsOwnTypeOnceAndOthersFindNone) {
    std::set<std::string_view> names;
    for (ComponentType* type : ComponentType::Registered()) {
        // The set refuses a name it already holds, which reveals a second registration.
        EXPECT_TRUE(names.insert(type->Name()).second) << type->Name() << " is registered twice";
        EXPECT_EQ(ComponentType::Named(type->Name()), type);
    }
    EXPECT_GT(names.size(), 1u);
    EXPECT_EQ(ComponentType::Named("Lark"), &ComponentType::Of<Lark>());
    // A name must match whole: the beginning of "Lark" finds nothing.
    EXPECT_EQ(ComponentType::Named("Lar"), nullptr);
    EXPECT_EQ(ComponentType::Named("Unnamed"), nullptr);
}

} // namespace
} // namespace velmora
