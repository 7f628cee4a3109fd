#include <gtest/gtest.h>

#include <vector>

#include "engine/draw/Image.h"
#include "engine/base/ListNode.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/draw/gameobject.h"
#include "support/AssertionWatch.h"

namespace
{
// A node that records its own deletion, so a test sees exactly which nodes
// a delete took with it.
class TrackedNode : public ListNode
{
public:
    TrackedNode(std::vector<int>* p_deleted, int p_id) : m_pDeleted(p_deleted), m_id(p_id) {}
    ~TrackedNode() override
    {
        if (m_pDeleted)
        {
            m_pDeleted->push_back(m_id);
        }
    }

private:
    std::vector<int>* m_pDeleted;
    int m_id;
};

void Link(ListNode* p_first, ListNode* p_second)
{
    p_first->SetNext(p_second);
    p_second->SetPrev(p_first);
}

// A chain of tracked nodes 0, 1, 2, ... linked first to last.
std::vector<TrackedNode*> MakeChain(std::vector<int>* p_deleted, int p_count)
{
    std::vector<TrackedNode*> nodes;
    for (int i = 0; i < p_count; ++i)
    {
        nodes.push_back(new TrackedNode(p_deleted, i));
        if (i > 0)
        {
            Link(nodes[i - 1], nodes[i]);
        }
    }
    return nodes;
}

TEST(ListNode, DeletingTheHeadDeletesTheWholeChain)
{
    std::vector<int> deleted;
    std::vector<TrackedNode*> nodes = MakeChain(&deleted, 3);
    delete nodes[0];
    EXPECT_EQ(deleted, (std::vector<int>{0, 1, 2}));
}

TEST(ListNode, UnlinkedMiddleNodeDiesAloneAndItsNeighboursJoin)
{
    std::vector<int> deleted;
    std::vector<TrackedNode*> nodes = MakeChain(&deleted, 3);

    nodes[1]->Unlink();
    EXPECT_EQ(nodes[1]->GetNext(), nullptr);
    EXPECT_EQ(nodes[1]->GetPrev(), nullptr);
    EXPECT_EQ(nodes[0]->GetNext(), nodes[2]);
    EXPECT_EQ(nodes[2]->GetPrev(), nodes[0]);

    delete nodes[1];
    EXPECT_EQ(deleted, (std::vector<int>{1}));
    delete nodes[0];
    EXPECT_EQ(deleted, (std::vector<int>{1, 0, 2}));
}

TEST(ListNode, UnlinkingTheEndsOfAChain)
{
    std::vector<int> deleted;
    std::vector<TrackedNode*> nodes = MakeChain(&deleted, 3);

    nodes[0]->Unlink();
    EXPECT_EQ(nodes[1]->GetPrev(), nullptr);
    nodes[2]->Unlink();
    EXPECT_EQ(nodes[1]->GetNext(), nullptr);

    delete nodes[1];
    EXPECT_EQ(deleted, (std::vector<int>{1}));
    delete nodes[0];
    delete nodes[2];
}

TEST(ListNode, UnlinkOutsideAnyListChangesNothing)
{
    ListNode node;
    node.Unlink();
    EXPECT_EQ(node.GetNext(), nullptr);
    EXPECT_EQ(node.GetPrev(), nullptr);
    EXPECT_FALSE(node.IsOutside());
    EXPECT_FALSE(node.IsHostile());
}

// Deleting a node that is still linked behind another takes its tail with
// it and leaves the predecessor ending where it was cut.
TEST(ListNode, DeletingALinkedMiddleNodeCutsThePredecessor)
{
    std::vector<int> deleted;
    std::vector<TrackedNode*> nodes = MakeChain(&deleted, 4);

    delete nodes[2];
    EXPECT_EQ(deleted, (std::vector<int>{2, 3}));
    EXPECT_EQ(nodes[1]->GetNext(), nullptr);

    delete nodes[0];
    EXPECT_EQ(deleted, (std::vector<int>{2, 3, 0, 1}));
}

TEST(ListNode, LongTailIsDeletedWithoutDeepRecursion)
{
    constexpr int COUNT = 100000;
    std::vector<int> deleted;
    deleted.reserve(COUNT);
    std::vector<TrackedNode*> nodes = MakeChain(&deleted, COUNT);
    delete nodes[0];
    ASSERT_EQ(deleted.size(), static_cast<size_t>(COUNT));
    EXPECT_EQ(deleted.front(), 0);
    EXPECT_EQ(deleted.back(), COUNT - 1);
}

// A game object with nothing of its own, to reach the base behaviour.
class PlainObject : public GameObject
{
public:
    bool Update(float) override { return true; }
    bool Draw() override { return true; }
};

TEST(GameObject, PhysicsWithoutImageIsTheDefaultSquare)
{
    PlainObject object;
    object.InitPhysics();
    ASSERT_NE(object.GetPhysicalDesc(), nullptr);
    EXPECT_EQ(object.GetPhysicalDesc()->GetTriangleCount(), 2);
    EXPECT_EQ(object.GetPhysicalDesc()->GetWorldTriangles()[1].m_vertex[0].m_x, 3.0);
    EXPECT_EQ(object.GetPhysicalDesc()->GetBoxWidth(), 0u);
}

TEST(GameObject, PhysicsWithImageIsABoxOfItsSize)
{
    PlainObject object;
    object.LoadImage("missing.bmp");
    object.SetSize(40, 24);
    object.InitPhysics();
    ASSERT_NE(object.GetPhysicalDesc(), nullptr);
    EXPECT_EQ(object.GetPhysicalDesc()->GetBoxWidth(), 40u);
    EXPECT_EQ(object.GetPhysicalDesc()->GetBoxHeight(), 24u);
}

TEST(GameObject, SecondInitPhysicsKeepsTheDescription)
{
    PlainObject object;
    object.InitPhysics();
    PhysicalDesc* first = object.GetPhysicalDesc();
    object.SetPosition(12.5f, 7.0f);
    object.LoadImage("missing.bmp");
    object.SetSize(40, 24);
    object.InitPhysics();
    EXPECT_EQ(object.GetPhysicalDesc(), first);
    EXPECT_EQ(first->GetBoxWidth(), 0u);
    EXPECT_EQ(object.GetX(), 12.5);
    EXPECT_EQ(object.GetY(), 7.0);
}

TEST(GameObject, LoadImageKeepsAnImageItAlreadyHas)
{
    PlainObject object;
    // A file that cannot be loaded still leaves an (empty) image behind.
    EXPECT_TRUE(object.LoadImage("first.bmp"));
    Image* image = object.GetImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(object.GetWidth(), 0u);

    EXPECT_TRUE(object.LoadImage("no such file.bmp"));
    EXPECT_EQ(object.GetImage(), image);
    EXPECT_STREQ(image->GetFileName(), "first.bmp");
}

// Asking a bare object for what it lacks is reported and answered with
// nothing, never a crash.
TEST(GameObject, BareObjectAnswersZeroAndIgnoresPlacement)
{
    PlainObject object;
    // Using the missing image or description is reported.
    AssertionWatch reports;
    EXPECT_EQ(object.GetWidth(), 0u);
    EXPECT_EQ(object.GetHeight(), 0u);
    object.SetPosition(3.0f, 4.0f);
    object.SetSize(10, 10);
    object.SetHeading(90.0);
    EXPECT_EQ(object.GetX(), 0.0);
    EXPECT_EQ(object.GetHeading(), 0.0);
    EXPECT_FALSE(reports.Reports().empty());
    EXPECT_EQ(object.GetImage(), nullptr);
    EXPECT_EQ(object.GetPhysicalDesc(), nullptr);
}

TEST(GameObject, DeadFlag)
{
    PlainObject object;
    EXPECT_FALSE(object.IsDead());
    object.SetDead(true);
    EXPECT_TRUE(object.IsDead());
    object.SetDead(false);
    EXPECT_FALSE(object.IsDead());
}

// Objects in a chain are deleted with their image and description.
TEST(GameObject, ChainOfObjectsIsDeletedWithTheirParts)
{
    const auto imagesAlive = [] {
        int count = 0;
        for (const Image::ListEntry* entry = g_imageList; entry; entry = entry->m_pNext)
            ++count;
        return count;
    };
    const int before = imagesAlive();
    auto* first = new PlainObject;
    auto* second = new PlainObject;
    first->LoadImage("a.bmp");
    second->LoadImage("b.bmp");
    second->InitPhysics();
    Link(first, second);
    EXPECT_EQ(imagesAlive(), before + 2);
    // The second object's image goes with the first's delete (the sanitizer
    // build also shows a description left behind).
    delete first;
    EXPECT_EQ(imagesAlive(), before);
}
}
