// The behaviour of the base world object (provisional bodies).
#include "FablewrightEngine/GameEntities/Item.h"

#include <utility>

namespace FablewrightEngine {

Item::Item(std::string internalId) : InternalId(std::move(internalId)) {}
Item::~Item() = default;

void Item::SaveItem(GameObjectData& /*saveData*/) {}

void Item::RestoreItem(FablewrightEngine::GameState& /*game*/, const GameObjectData& /*data*/) {}

bool Item::ValidateItemState(FablewrightEngine::GameState& /*game*/, const GameObjectData& /*data*/)
{
    return true;
}

std::string Item::GetDescription() const { return {}; }

void Item::Describe(bool /*byVerb*/) {}

std::string Item::GetShortDescription() const { return {}; }

std::string Item::ADesc() const { return {}; }

std::string Item::TheDesc() const { return {}; }

bool Item::HandleCommand(const CommandContext& /*ctx*/) { return true; }

bool Item::OnRead() { return true; }

bool Item::OnExamine() { return true; }

bool Item::OnLookAt() { return true; }

bool Item::OnLookUnder() { return true; }

bool Item::OnLookOver() { return true; }

bool Item::OnLookBehind() { return true; }

bool Item::OnSearchUnder() { return true; }

bool Item::OnSearchBehind() { return true; }

bool Item::OnSearch() { return true; }

bool Item::OnTalkTo() { return true; }

bool Item::OnTalkWith() { return true; }

bool Item::OnOpen() { return true; }

bool Item::OnClose() { return true; }

bool Item::OnPush() { return true; }

bool Item::OnPull() { return true; }

bool Item::OnPickUp() { return true; }

bool Item::OnTake() { return true; }

bool Item::OnGiveTo(Item& /*indirectObject*/) { return true; }

bool Item::OnDrop() { return true; }

bool Item::OnLockWith(Item& /*withObject*/) { return true; }

bool Item::OnUnlockWith(Item& /*withObject*/) { return true; }

bool Item::OnLock() { return true; }

bool Item::OnUnlock() { return true; }

bool Item::OnFill() { return true; }

bool Item::OnFillWith(Item& /*indirectObject*/) { return true; }

bool Item::OnFillFrom(Item& /*indirectObject*/) { return true; }

bool Item::OnForce() { return true; }

bool Item::OnForceWith(Item& /*indirectObject*/) { return true; }

bool Item::OnUseOn(Item& /*indirectObject*/) { return true; }

bool Item::OnUseWith(Item& /*indirectObject*/) { return true; }

bool Item::OnUse() { return true; }

bool Item::OnAttackWith(Item& /*indirectObject*/) { return true; }

bool Item::OnAttack() { return true; }

bool Item::OnKick() { return true; }

bool Item::OnSitOnto() { return true; }

bool Item::OnLubricateWith(Item& /*indirectObject*/) { return true; }

bool Item::OnLubricate() { return true; }

bool Item::OnCleanWith(Item& /*indirectObject*/) { return true; }

bool Item::OnClean() { return true; }

bool Item::OnBreak() { return true; }

bool Item::OnReplace() { return true; }

bool Item::OnFix() { return true; }

bool Item::OnFixWith(Item& /*indirectObject*/) { return true; }

bool Item::OnPourInto(Item& /*indirectObject*/) { return true; }

bool Item::OnPourIn(Item& /*indirectObject*/) { return true; }

bool Item::OnPourOnto(Item& /*indirectObject*/) { return true; }

bool Item::OnPourOn(Item& /*indirectObject*/) { return true; }

bool Item::OnDigWith() { return true; }

bool Item::OnFlip() { return true; }

bool Item::OnTurnOn() { return true; }

bool Item::OnTurnOff() { return true; }

bool Item::OnTurn() { return true; }

bool Item::OnTurnTo(int32_t /*direction*/, int32_t /*setting*/) { return true; }

bool Item::OnPutOnto(Item& /*indirectObject*/) { return true; }

bool Item::OnPutInto(Item& /*indirectObject*/) { return true; }

bool Item::OnEnter() { return true; }

bool Item::OnEnterOn(const std::string& /*whatIsEntered*/) { return true; }

bool Item::OnEnterInto(const std::string& /*whatIsEntered*/) { return true; }

bool Item::OnTakeOff() { return true; }

bool Item::OnWear() { return true; }

void Item::OnEvent(const std::string& /*name*/) {}

bool Item::HasFlag(ItemFlags /*flag*/) const { return true; }

bool Item::HasState(ItemState /*state*/) const { return true; }

void Item::SetState(ItemState /*newState*/) {}

void Item::UnsetState(ItemState /*oldState*/) {}

void Item::Restore(FablewrightEngine::GameState& /*game*/, const GameObjectData& /*data*/) {}

bool Item::ValidateState(FablewrightEngine::GameState& /*game*/, const GameObjectData& /*data*/)
{
    return true;
}

bool Item::Matches(int32_t /*noun*/, const std::vector<int32_t>& /*adjectives*/) const
{
    return true;
}

void Item::SetTrigger(const std::string& /*name*/, int32_t /*afterTurnCount*/) {}

void Item::SetDaemon(const std::string& /*name*/, int32_t /*everyTurnCount*/) {}

void Item::TriggerEvent(const std::string& /*name*/) {}

void Item::Say(const std::string& /*s*/) {}

void Item::SayFixedItem(const std::string& /*defaultFixed*/) {}

std::string Item::GetItemSpecificFlagName(const std::string& /*qualifier*/) const { return {}; }

bool Item::HasItemFlag(const std::string& /*qualifier*/) const { return true; }

void Item::SetItemFlag(const std::string& /*qualifier*/) {}

void Item::UnsetItemFlag(const std::string& /*qualifier*/) {}

}  // namespace FablewrightEngine
