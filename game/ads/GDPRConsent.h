#pragma once
// The first scene's consent question, asked once per install: may advertising use the
// player's data? The answer is stored, agreeing is rewarded with the consent gift, the
// advert facade is initialised, and the start goes on to the story's introduction on a
// first start or to the menu loader. The first start also records the install's cohort
// and asks once for the storage permission.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string_view>

namespace ng {

class Canvas;

class GDPRConsent : public Component {
public:
    static constexpr int CohortCount = 64; // cohorts are numbered 1 to 64

    Handle<Canvas> gdprCanvas; // the consent window
    // The consent gift (the coins manager's, which lives above this component); none: no gift.
    std::function<void()> consentGift;

    void Start() override;

    // The window's Agree and Disagree buttons. (Its policy link is a PrivacyPolicy button.)
    void GDPRAppodealAgreeOrDisagree(bool agreed);

    // "Intro" on the first start, else "MenuLoader".
    static std::string_view NextScene();

private:
    void AskStoragePermission();
    void RecordCohort();

    bool answered = false;
};

} // namespace ng
