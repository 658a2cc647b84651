#pragma once
// The consent flow: on its scene's start it asks the consent SDK whether the privacy form must
// be shown and, if so, loads and shows it, the game paused while the form is prepared and up.
// It needs nothing from the advert manager, and the manager does not wait for it.
#include <memory>
#include <optional>

#include "engine/component.h"
#include "platform/consent_sdk/consent_sdk.h"

namespace hd {

class GDPRScript : public Component {
public:
    void Start() override;
    void OnDestroy() override;
    static void describe(Describe<GDPRScript>& d);

private:
    void OnConsentInfoUpdated(std::optional<consent::FormError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<consent::ConsentForm> consentForm, std::optional<consent::FormError> error);
    void OnShowForm(std::optional<consent::FormError> error);
    void failed(const char* what, const consent::FormError& e);

    std::shared_ptr<consent::ConsentForm> _consentForm;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // callbacks after OnDestroy are dropped
};

}  // namespace hd
