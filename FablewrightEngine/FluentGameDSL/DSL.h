// The authoring operations a game builds its world with: creating and registering objects,
// unique internal ids, words texts, flags, dialogs and placing objects in containers.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/ClassId.h"
#include "FablewrightEngine/GameEntities/CommonItems/Bed.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameEntities/Prop.h"
#include "FablewrightEngine/GameEntities/ReadableProp.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameEntities/RoomDirections.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {

// A world class the engine can create by type: it names itself and builds itself without
// arguments.
template <class T>
concept CreatableClass =
    DeclaresClassId<T> && std::derived_from<T, Item> && std::default_initializable<T>;

class DSL {
public:
    DSL() = delete;

    // A words text split into its two lists.
    struct ParsedWords {
        std::vector<std::string> Adjectives;
        std::vector<std::string> Nouns;
    };

    // The candidate when no registered object has it, else the candidate with the first of 2,
    // 3, ... appended that makes a free id.
    static std::string CreateUniqueInternalId(const GameState& state,
                                              const std::string& internalIdCandidate);
    // "adjectives, nouns"; without a comma every word is a noun. Only spaces separate words and
    // empty pieces drop out; a text of commas only raises InvalidOperationError.
    static ParsedWords ParseNounsAndAdjectives(std::string_view words);

    // A plain item, with an id made unique from its short description or the given one.
    static Item* CreateItem(GameState& state, const std::string& sdesc, const std::string& ldesc,
                            const std::string& words);
    static Item* CreateItem(GameState& state, const std::string& internalId,
                            const std::string& sdesc, const std::string& ldesc,
                            const std::string& words);

    // One object of a game class, with the words the class declares; a class without words
    // raises InvalidOperationError.
    template <CreatableClass T>
    static T* CreateItem(GameState& state)
    {
        std::optional<std::string> words = WordsAttribute::GetWords<T>();
        if (!words) throw InvalidOperationError("Could not determine words for object!");
        return CreateItem<T>(state, *words);
    }
    // One object of a game class, with the given words in place of the class's own.
    template <CreatableClass T>
    static T* CreateItem(GameState& state, const std::string& words)
    {
        ParsedWords parsed = ParseNounsAndAdjectives(words);
        return state.AddItem(std::make_unique<T>(), parsed.Nouns, parsed.Adjectives);
    }

    // One room of a room class; rooms have no words.
    template <class T>
    requires DeclaresClassId<T> && std::derived_from<T, Room> && std::default_initializable<T>
    static T* CreateRoom(GameState& state) { return state.AddRoom(std::make_unique<T>()); }

    // Fixed, not listed scenery.
    static Prop* CreateProp(GameState& state, const std::string& sdesc, const std::string& ldesc,
                            const std::string& words);
    static Prop* CreateProp(GameState& state, const std::string& internalId,
                            const std::string& sdesc, const std::string& ldesc,
                            const std::string& words);
    // Scenery that shows readdesc when read.
    static ReadableProp* CreateReadableProp(GameState& state, const std::string& sdesc,
                                            const std::string& ldesc, const std::string& readdesc,
                                            const std::string& words);
    static ReadableProp* CreateReadableProp(GameState& state, const std::string& internalId,
                                            const std::string& sdesc, const std::string& ldesc,
                                            const std::string& readdesc, const std::string& words);
    // A receptacle that is not listed.
    static Container* CreateContainer(GameState& state, const std::string& sdesc,
                                      const std::string& ldesc, const std::string& words);
    static Container* CreateContainer(GameState& state, const std::string& internalId,
                                      const std::string& sdesc, const std::string& ldesc,
                                      const std::string& words);

    // The object the factory makes from the id, given its descriptions and words and
    // registered as an ordinary item (it is not filed as a common item).
    template <class T>
    requires std::derived_from<T, Item>
    static T* CreateCommonItem(GameState& state, const std::string& internalId,
                               const std::string& sdesc, const std::string& ldesc,
                               const std::string& words,
                               const std::function<std::unique_ptr<T>(const std::string&)>& creator)
    {
        ParsedWords parsed = ParseNounsAndAdjectives(words);
        std::unique_ptr<T> object = creator ? creator(internalId) : nullptr;
        if (!object) {
            throw InvalidOperationError("The factory made no object for \"" + internalId + "\".");
        }
        object->ShortDescription = sdesc;
        object->LongDescription = ldesc;
        return state.AddItem(std::move(object), parsed.Nouns, parsed.Adjectives);
    }
    static Bed* CreateBed(GameState& state, const std::string& internalId, const std::string& sdesc,
                          const std::string& ldesc, const std::string& words);

    // Gives the actor its script, which then speaks for that actor.
    template <class T>
    requires std::derived_from<T, Actor>
    static T* WithDialog(T* actor, std::unique_ptr<ActorDialog> dialog)
    {
        Given(actor, "WithDialog")->SetDialog(std::move(dialog));
        return actor;
    }
    template <class T>
    requires std::derived_from<T, Item>
    static T* WithFlags(T* item, ItemFlags flags)
    {
        Given(item, "WithFlags")->Flags |= flags;
        return item;
    }
    template <class T>
    requires std::derived_from<T, Item>
    static T* WithoutFlags(T* item, ItemFlags flags)
    {
        Given(item, "WithoutFlags")->Flags &= ~flags;
        return item;
    }
    // The way the player moves when he enters the item.
    template <class T>
    requires std::derived_from<T, Item>
    static T* WithEntryDirection(T* item, RoomDirections dir)
    {
        Given(item, "WithEntryDirection")->EntryDirection = dir;
        return item;
    }
    // Fixed and not listed.
    template <class T>
    requires std::derived_from<T, Item>
    static T* AsDecoration(T* item)
    {
        Given(item, "AsDecoration")->Flags |= ItemFlags::Fixed | ItemFlags::Silent;
        return item;
    }
    // Fixed, and refused as of no use.
    template <class T>
    requires std::derived_from<T, Item>
    static T* AsUseless(T* item)
    {
        Given(item, "AsUseless")->Flags |= ItemFlags::Fixed | ItemFlags::Useless;
        return item;
    }
    // Puts the item into the container, out of wherever it was before.
    template <class TContainer, class TItem>
    requires std::derived_from<TContainer, Container> && std::derived_from<TItem, Item>
    static TContainer* AddContainedItem(TContainer* container, TItem* item)
    {
        Given(container, "AddContainedItem")->AddContent(*Given(item, "AddContainedItem"), true);
        return container;
    }

private:
    friend class RoomDSL;
    friend class ContainerDSL;

    // A missing object (a lookup of the wrong class, say) is an authoring error, not a crash.
    template <class T>
    static T* Given(T* object, std::string_view operation)
    {
        if (object == nullptr) {
            throw InvalidOperationError(std::string(operation) + " was given no object.");
        }
        return object;
    }

    // Registers an object of an engine class with its descriptions and words.
    template <class T>
    static T* Register(GameState& state, std::unique_ptr<T> object, const std::string& sdesc,
                       const std::string& ldesc, const ParsedWords& words)
    {
        object->ShortDescription = sdesc;
        object->LongDescription = ldesc;
        return state.AddItem(std::move(object), words.Nouns, words.Adjectives);
    }
};

}  // namespace FablewrightEngine
