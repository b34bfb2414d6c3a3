// A small world for the tests of props and mechanisms: the fixture game's foyer with the player
// in it, on the real engine, with commands typed or handed to objects as the engine hands them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FablewrightEngine/Commands/AllPrepositions.h"
#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/CommandContext.h"
#include "FablewrightEngine/Commands/HelperWords.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace FablewrightEngine::Testing {

using Texts = std::vector<std::string>;

// A command as the engine hands it to its object, with its verb, prepositions and words.
struct Command {
    explicit Command(int32_t verb, Item* object = nullptr) : verb(verb), object(object) {}
    // The preposition before the object ("look under bed").
    Command& Before(int32_t preposition)
    {
        before = preposition;
        return *this;
    }
    // The preposition after it, and what follows it ("use key with door").
    Command& After(int32_t preposition, Item* indirectObject = nullptr)
    {
        after = preposition;
        indirect = indirectObject;
        return *this;
    }
    // Left or right.
    Command& Helper(int32_t word)
    {
        helper = word;
        return *this;
    }
    // The number or word the vocabulary does not know.
    Command& Argument(std::string text)
    {
        argument = std::move(text);
        hasArgument = true;
        return *this;
    }
    CommandContext Context() const
    {
        CommandContext ctx;
        ctx.Verb = verb;
        ctx.VerbParameter = helper;
        if (hasArgument) ctx.Argument = argument;
        if (before != 0) ctx.Preposition = before;
        ctx.Object = object;
        if (after != 0) ctx.IndirectPreposition = after;
        ctx.IndirectObject = indirect;
        return ctx;
    }

    // Kept apart from CommandContext so that tables of commands copy plain values.
    int32_t verb;
    Item* object;
    int32_t before = 0, after = 0, helper = 0;
    Item* indirect = nullptr;
    std::string argument;
    bool hasArgument = false;
};

class MechanismTestWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        EngineHarness::Options options;
        options.withDebugLog = false;
        options.build = [this](GameState& state) {
            BuildFoyer(state);
            Build(state);
        };
        harness = std::make_unique<EngineHarness>(std::move(options));
        State().PutPlayerInStartLocation();
        harness->ClearRecords();
    }
    void TearDown() override { harness.reset(); }

    // Adds the test's own rooms and objects to the foyer's world.
    virtual void Build(GameState& state) = 0;

    static GameState& State() { return *GameContext::Instance().GameState; }
    static PlayerActor& Player() { return *State().Player; }
    static Room& Foyer(GameState& state) { return *state.Find<Room>("Foyer"); }
    static Room& Foyer() { return Foyer(State()); }
    template <class T>
    static T& Find(const std::string& id)
    {
        return *State().Find<T>(id);
    }

    // A registered object of class T with the given words, placed in `where` (none: nowhere).
    template <class T, class... Args>
    static T& Make(GameState& state, Container* where, const std::string& shortDescription,
                   const std::vector<std::string>& nouns,
                   const std::vector<std::string>& adjectives, Args&&... constructorArguments)
    {
        T* object = state.AddItem(std::make_unique<T>(std::forward<Args>(constructorArguments)...),
                                  nouns, adjectives);
        object->ShortDescription = shortDescription;
        if (where != nullptr) where->AddContent(*object, true);
        return *object;
    }

    // What a command shows when the engine hands it to its object (or, without one, to the
    // player); every such command must be taken.
    Texts Run(const Command& command)
    {
        harness->Screen.Clear();
        const CommandContext ctx = command.Context();
        Item& handler = ctx.Object != nullptr ? *ctx.Object : Player();
        EXPECT_TRUE(handler.HandleCommand(ctx));
        return harness->Screen.Texts();
    }
    // What one typed line shows, prompts left out: the whole road from the parser on.
    Texts Typed(const std::string& line)
    {
        harness->Screen.Clear();
        harness->Input(line);
        return harness->Screen.Texts();
    }
    // What a direct call shows.
    template <class Action>
    Texts Said(Action action)
    {
        harness->Screen.Clear();
        action();
        return harness->Screen.Texts();
    }

    std::unique_ptr<EngineHarness> harness;
};

}  // namespace FablewrightEngine::Testing
