#pragma once
// The root of the program's non-visual components: an owner that frees what
// it owns, a name, and the component state flags.

#include <QString>
#include <vector>

enum TComponentStateFlag : unsigned {
    csLoading = 1u << 0,
    // Set only while a form designer edits the component; never in the running program.
    csDesigning = 1u << 1,
    csDestroying = 1u << 2,
};
using TComponentState = unsigned;

class TComponent {
public:
    // The owner, when given, frees this component when it is destroyed itself.
    explicit TComponent(TComponent* owner = nullptr);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    TComponentState ComponentState() const { return state_; }
    bool Designing() const { return (state_ & csDesigning) != 0; }
    // For a designer (and tests standing in for one); the owned components follow.
    void SetDesigning(bool designing);

    QString Name;

private:
    void Insert(TComponent* component) { owned_.push_back(component); }
    void Remove(TComponent* component);

    TComponent* owner_;
    TComponentState state_ = 0;
    std::vector<TComponent*> owned_;
};
