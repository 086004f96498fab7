#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Script.h"

namespace loc {

// The base of components whose texts follow the language: `DoLocalize` runs whenever the component is
// enabled on an active object (so also when it is created on one) and after every language change while
// it is enabled.
class Localizable : public engine::Script {
public:
    virtual void DoLocalize(bool force) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<>::Token subscription_ = 0;
};

}  // namespace loc
