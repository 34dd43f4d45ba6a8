// The animal screen: companions that also fight from six slots, which open as the player advances through the maps.
#pragma once

#include "screens/growth/companion_view.h"

namespace wren {

class UIAnimalView : public CompanionView {
public:
    explicit UIAnimalView(Node& node);

    // The popup starts closed; onWearBtnClick opens it and the mask button closes it.
    void onCreate() override { WearAnimalDetialPanel.setActive(false); }
    void onRefresh() override;

    void onWearBtnClick(int id);

private:
    // Sizes the slot panels, the popup's names and its buttons, and bounds the loops that index
    // them, so the three lists must keep the same length.
    static constexpr int SlotCount = 6;

    // The widgets of one slot, looked up by name once, when the slot is built.
    struct WearPos : WidgetFinder {
        using WidgetFinder::WidgetFinder;

        Image& Lock = image("Lock");
        Text& LockTips = text("LockTips");
        Image& Quality = image("Quality");
        Image& WearImg = image("WearImg");
        Text& WearName = text("WearName");
        Text& WearRate = text("WearRate");
    };

    void initList() override;
    void showWearPos(int pos);
    void onDetialPanelRefresh();
    void showDetialPos(int pos);
    void onWearConfirmBtnClick(int pos);

    // The animal for which the popup chooses a slot.
    int choose_animal_id = 0;

    std::vector<WearPos> wearPositions = numbered<WearPos>("ContentRoot/WearPanel/WearPos", SlotCount);
    Node& WearAnimalDetialPanel = child("ContentRoot/WearAnimalDetialPanel");
    UIScaleButton& WearAnimalDetialPanelMaskBtn =
        button("ContentRoot/WearAnimalDetialPanel/WearAnimalDetialPanelMaskBtn",
               [this] { WearAnimalDetialPanel.setActive(false); });
    // Has to be declared before WearAnimalName and WearBtn, whose initialisers search through it:
    // members are initialised in the order of their declaration.
    WidgetFinder detail{child("ContentRoot/WearAnimalDetialPanel/WearAnimalDetialContent")};
    std::vector<Text*> WearAnimalName = detail.texts("WearAnimalName", SlotCount);
    std::vector<UIScaleButton*> WearBtn =
        detail.buttons("WearBtn", SlotCount, [this](int pos) { onWearConfirmBtnClick(pos); });
};

}  // namespace wren
