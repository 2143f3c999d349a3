/*
 * Checks that the link from child to parent does not keep the parent alive and is cleared when the
 * parent goes. Both tests hold a child by its own shared pointer, let the group above it die, and
 * then ask the child for its parent and its place on the stage.
 */
#include "platform/display/group.h"
#include "platform/display/shapes.h"

#include <gtest/gtest.h>

#include <memory>

namespace olv {
namespace {

TEST(GroupLifetime, ChildOutlivingItsGroupIsAFreeObject)
{
    std::shared_ptr<DisplayObject> child;
    {
        auto root = std::make_shared<Group>();
        root->isStageRoot = true;
        auto group = root->insert(std::make_shared<Group>());
        child = group->insert(std::make_shared<Rect>(10.0f, 10.0f));
        child->x = 5.0f;
        group->x = 100.0f;
        ASSERT_TRUE(child->isShownOnStage());
        root->removeAll();
    } // the group is gone; the child is still held here

    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_FALSE(child->isShownOnStage());
    // The group's offset of 100 no longer counts; with the group still there this would be 105.
    EXPECT_FLOAT_EQ(child->localToStage({0.0f, 0.0f}).x, 5.0f);
    child->removeSelf(); // nothing to leave
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(GroupLifetime, RemovedChildIsAFreeObject)
{
    auto group = std::make_shared<Group>();
    auto child = group->insert(std::make_shared<Group>());
    auto grandchild = child->insert(std::make_shared<Rect>(4.0f, 4.0f));
    group->remove(child.get());
    group.reset();

    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(grandchild->parent(), child.get());
    // The group let go of this child in remove(), so this was its last owner, and its destruction
    // must clear the grandchild's parent.
    child.reset();
    EXPECT_EQ(grandchild->parent(), nullptr);
    EXPECT_FALSE(grandchild->isShownOnStage());
}

} // namespace
} // namespace olv
