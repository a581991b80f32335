#include "platform/runtime/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) {
        owner_->Insert(this);
        if (owner_->Designing()) state_ |= csDesigning;
    }
}

TComponent::~TComponent() {
    state_ |= csDestroying;
    // Free the owned components, last created first; each removes itself.
    while (!owned_.empty())
        delete owned_.back();
    if (owner_) owner_->Remove(this);
}

void TComponent::SetDesigning(bool designing) {
    if (designing)
        state_ |= csDesigning;
    else
        state_ &= ~static_cast<TComponentState>(csDesigning);
    for (TComponent* c : owned_)
        c->SetDesigning(designing);
}

void TComponent::Remove(TComponent* component) {
    owned_.erase(std::remove(owned_.begin(), owned_.end(), component), owned_.end());
}
