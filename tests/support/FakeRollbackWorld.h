#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "src/net/RollbackDriver.h"

/// A world of one number that every update mixes its inputs into: equal numbers mean equal histories.
/// Counts what the driver asked of it, and how far back each restore went.
class FakeRollbackWorld : public net::RollbackWorld {
public:
    explicit FakeRollbackWorld(int slots = 9) : saved(static_cast<size_t>(slots)) {}

    void save(int slot) override { saved.at(static_cast<size_t>(slot)) = {value, updates}; }
    void restore(int slot) override {
        const Saved& s = saved.at(static_cast<size_t>(slot));
        deepestRestore = std::max(deepestRestore, updates - s.updates);
        value = s.value;
        updates = s.updates;
        ++restores;
    }
    void advance(const net::SeatInputs& inputs) override {
        for (uint8_t seat : inputs) value = (value ^ seat) * 1099511628211ull;
        value ^= static_cast<uint64_t>(updates) << 32;
        if (updates == strayAt) value ^= 1;
        ++updates;
        ++advances;
        lastInputs = inputs;
        history.resize(static_cast<size_t>(updates));
        history.back() = inputs;
    }
    uint64_t hash() const override { return value; }

    uint64_t value = 14695981039346656037ull;
    int updates = 0;
    int advances = 0;
    int restores = 0;
    int deepestRestore = 0;
    /// The update at which this world goes its own way (a desync), or -1.
    int strayAt = -1;
    net::SeatInputs lastInputs{};
    /// The inputs each update was last played with.
    std::vector<net::SeatInputs> history;

private:
    struct Saved {
        uint64_t value = 0;
        int updates = 0;
    };
    std::vector<Saved> saved;
};
