// Keyed timers under churn: random scheduling, replacing, unscheduling and frames over many nodes
// and keys (short, long, and more distinct keys than the key table keeps) must match a plain model
// of the rules: one pending timer per (node, key), scheduling order, fire after the delay's frames.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace eng;

namespace {

struct Pending {
    int node;
    std::string key;
    int stepsLeft;
};

TEST_F(EngineFixture, TimerChurnMatchesTheModel) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 12; ++i) {
        nodes.push_back(Node::create());
        scene->addChild(nodes.back());
    }
    std::vector<Pending> model;
    std::vector<std::string> fired, expectedFired;
    auto keyFor = [](int r) {
        if (r % 3 == 0) return "k" + std::to_string(r % 7);
        if (r % 3 == 1) return "a_much_longer_timer_key_" + std::to_string(r % 5);
        return "dyn" + std::to_string(r);   // many distinct keys over the run
    };
    for (int round = 0; round < 10000; ++round) {
        const int op = std::rand() % 10;
        const int n = std::rand() % static_cast<int>(nodes.size());
        const std::string key = keyFor(std::rand() % 4000);
        if (op < 5) {
            const int steps = std::rand() % 4;   // 0 .. 0.06 s
            const std::string tag = std::to_string(n) + "/" + key;
            nodes[n]->scheduleOnce([&fired, tag](float) { fired.push_back(tag); }, 0.02f * steps, key);
            model.erase(std::remove_if(model.begin(), model.end(),
                                       [&](const Pending& p) { return p.node == n && p.key == key; }),
                        model.end());
            model.push_back(Pending{n, key, std::max(1, steps)});
        } else if (op < 7) {
            // Unschedule a key the node has (or, half the time, any key).
            for (const Pending& p : model)
                if (p.node == n && std::rand() % 2) {
                    const std::string k = p.key;
                    nodes[n]->unschedule(k);
                    model.erase(std::remove_if(model.begin(), model.end(),
                                               [&](const Pending& q) { return q.node == n && q.key == k; }),
                                model.end());
                    break;
                }
            nodes[n]->unschedule(key);
            model.erase(std::remove_if(model.begin(), model.end(),
                                       [&](const Pending& p) { return p.node == n && p.key == key; }),
                        model.end());
        } else if (op == 7) {
            nodes[n]->unscheduleAllCallbacks();
            model.erase(std::remove_if(model.begin(), model.end(), [&](const Pending& p) { return p.node == n; }),
                        model.end());
        } else {
            step(1);
            std::vector<Pending> left;
            for (Pending p : model) {
                if (--p.stepsLeft == 0)
                    expectedFired.push_back(std::to_string(p.node) + "/" + p.key);
                else
                    left.push_back(p);
            }
            model = left;
            ASSERT_EQ(fired, expectedFired) << "round " << round;
        }
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
            std::vector<std::string> keys;
            for (const Pending& p : model)
                if (p.node == i) keys.push_back(p.key);
            ASSERT_EQ(nodes[i]->scheduledKeys(), keys) << "round " << round << " node " << i;
            for (const std::string& k : keys) ASSERT_TRUE(nodes[i]->isScheduled(k));
        }
        ASSERT_FALSE(nodes[n]->isScheduled("never_used_key"));
    }
}

}  // namespace
