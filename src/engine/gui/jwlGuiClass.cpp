// Class entries and the factory.
#include "engine/gui/jwlGuiClass.h"

#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiActionBar.h"
#include "engine/gui/jwlGuiAnimationCtrl.h"
#include "engine/gui/jwlGuiButton.h"
#include "engine/gui/jwlGuiCheckbox.h"
#include "engine/gui/jwlGuiComboBox.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiDialog.h"
#include "engine/gui/jwlGuiEdit.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiKeyBinder.h"
#include "engine/gui/jwlGuiLabel.h"
#include "engine/gui/jwlGuiListBox.h"
#include "engine/gui/jwlGuiMessageBox.h"
#include "engine/gui/jwlGuiPageControl.h"
#include "engine/gui/jwlGuiPanel3D.h"
#include "engine/gui/jwlGuiPictureControl.h"
#include "engine/gui/jwlGuiScrollBar.h"
#include "engine/gui/jwlGuiSlider.h"
#include "engine/gui/jwlGuiSpinner.h"

#include <algorithm>

// Walks the Parent links from this class up to the root. For example, TJWLButton matches
// "TJWLControl" because its Parent points at TJWLControl::Class.
bool TJWLControlClass::InheritsFrom(std::string_view className) const {
  for (const TJWLControlClass* c = this; c; c = c->Parent)
    if (JWLSameText(c->Name, className)) return true;
  return false;
}

// This class is searched before its ancestors, and within a class the first entry sharing any bit
// of flag wins. An entry in a subclass therefore hides an inherited one of the same name and flag.
const TJWLPropertyInfo* TJWLControlClass::FindProperty(std::string_view name, uint8_t flag) const {
  for (const TJWLControlClass* c = this; c; c = c->Parent)
    for (const TJWLPropertyInfo& info : c->Properties)
      if ((info.Flags & flag) && JWLSameText(info.Name, name)) return &info;
  return nullptr;
}

// The root comes first and this class last; for a button that gives TJWLControl, TJWLButton.
std::vector<const TJWLControlClass*> TJWLControlClass::Lineage() const {
  std::vector<const TJWLControlClass*> lineage;
  for (const TJWLControlClass* c = this; c; c = c->Parent) lineage.push_back(c);
  std::reverse(lineage.begin(), lineage.end());
  return lineage;
}

// The base control and the container are added before the standard controls. Find returns the
// first match, so when names repeat, the earliest added wins.
TJWLControlFactory TJWLControlFactory::Standard() {
  TJWLControlFactory factory;
  factory.Add(TJWLControl::Class);
  factory.Add(TJWLContainer::Class);
  // The standard controls, in their registration order.
  for (const TJWLControlClass* c :
       {&TJWLWindow::Class, &TJWLDialog::Class, &TJWLLabel::Class, &TJWLPicture::Class, &TJWLSpinner::Class,
        &TJWLButton::Class, &TJWLCheckbox::Class, &TJWLAnimationCtrl::Class, &TJWLEdit::Class, &TJWLComboBox::Class,
        &TJWLKeyBinder::Class, &TJWLSlider::Class, &TJWLListBox::Class, &TJWLScrollBar::Class, &TJWLMessageBox::Class,
        &TJWLActionBar::Class, &TJWLPageControl::Class, &TJWLPanel3D::Class})
    factory.Add(*c);
  return factory;
}

// Nothing checks for duplicates, and only the address is kept, so the class entry must outlive the
// factory.
void TJWLControlFactory::Add(const TJWLControlClass& controlClass) { FClasses.push_back(&controlClass); }

const TJWLControlClass* TJWLControlFactory::Find(std::string_view className) const {
  for (const TJWLControlClass* c : FClasses)
    if (JWLSameText(c->Name, className)) return c;
  return nullptr;
}

// An unknown class name returns null and adds nothing. Otherwise the control is created, added to
// the parent's controls, and only then given the engine's current skin.
TJWLControl* TJWLControlFactory::CreateControl(std::string_view className, TJWLGuiEngine& engine,
                                               TJWLContainer& parent) const {
  const TJWLControlClass* c = Find(className);
  if (!c) return nullptr;
  TJWLControl& control = parent.Controls().Add(c->Create(engine));
  control.SetSkin(engine.Skin());
  return &control;
}
