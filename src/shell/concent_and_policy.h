#pragma once
// The consent panel and the privacy text panel: the answer (accept 1, decline 0) is kept under
// "ConsentSet", and either answer, or an answer given before, lets the ad layer start its kits,
// which are told the answer to obey.

#include "platform/object/component.h"
#include "platform/object/handle.h"

class GameObject;

class ConcentAndPolicy : public Component {
  PLAYHOUSE_COMPONENT(ConcentAndPolicy)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;

  void Accept();
  void Decline();
  void ShowPrivacy();
  void PrivacyOkay();

  // Configured.
  Ref<GameObject> consentPanel;  // with the accept and decline buttons
  Ref<GameObject> privacyPanel;  // the privacy text with an OK button
};
