#pragma once
// An on/off switch. A change of its state runs its change list, passing the toggle itself.
#include "../callback_list.h"
#include "../ref.h"
#include "graphic.h"
#include "selectable.h"

namespace hd {

class Toggle : public Selectable {
public:
    bool isOn = true;           // write through SetIsOn so the change list runs
    Ref<Graphic> graphic;       // the check mark, shown while on
    CallbackList onValueChanged;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void Awake() override { show(); }
    static void describe(Describe<Toggle>& d);

protected:
    void clicked() override { SetIsOn(!isOn); }

private:
    void show();
};

}  // namespace hd
