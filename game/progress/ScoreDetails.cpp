/*
 * Turns the session's enum values into localized lines for one label and a fixed, untranslated
 * location name for the other. The details are built once in Awake, so mode, difficulty and enemy
 * must be set by then. The location is read again in each Update and follows later changes of
 * level2.
 */
#include "game/progress/ScoreDetails.h"

#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"

namespace ng {

namespace {

std::string_view ModeTerm(Mode mode) {
    switch (mode) {
    case Mode::STANDARD: return "Standard";
    case Mode::ENDLESS: return "Endless";
    case Mode::HALLOWEEN: return "trickOrTreat";
    case Mode::PIXEL: return "PixelMode";
    }
    // Catches a value that no case names, so the label still gets a valid term.
    return "Standard";
}

std::string_view DifficultyTerm(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Casual: return "DifficultyCasual";
    case Difficulty::Easy: return "DifficultyEasy";
    case Difficulty::Normal: return "DifficultyNormal";
    case Difficulty::Hard: return "DifficultyHard";
    case Difficulty::Nightmare: return "DifficultyNightmare";
    }
    return "DifficultyNormal";
}

} // namespace

std::string ScoreDetails::DetailsText() {
    std::string text = Localization::Get("Location") + ":\n" + Localization::Get("Mode") + ": " +
                       Localization::Get(ModeTerm(GameSession::mode));
    // Endless and Halloween runs get no difficulty line.
    if (GameSession::mode == Mode::STANDARD || GameSession::mode == Mode::PIXEL) {
        text += "\n" + Localization::Get("DifficultyLevel") + ": " + Localization::Get(DifficultyTerm(GameSession::difficulty));
    }
    // Score::Awake ends by setting the session's enemy to Charlie, so this note can appear only
    // when the text is built before that.
    if (GameSession::enemy == Enemy::Double) text += "\n" + Localization::Get("DoubleEnemyModeName");
    return text;
}

// The returned views point at string literals and stay valid after the call.
std::string_view ScoreDetails::LocationName(Level2 level) {
    switch (level) {
    case Level2::Mansion: return "Mansion";
    case Level2::Hospital: return "Hospital";
    case Level2::HOSPITALv2: return "HOSPITAL v2";
    case Level2::FOREST: return "Forest";
    case Level2::Factory: return "Factory";
    case Level2::Schoolv2: return "School v2";
    case Level2::MonsterHospital: return "Monster Hospital";
    case Level2::MonsterCastle: return "Monster Castle";
    case Level2::DesertedForest: return "Deserted Forest";
    case Level2::OldVillage: return "Old Village";
    case Level2::SkullsVillage: return "Skulls Village";
    case Level2::TheNewHospital: return "The New Hospital";
    case Level2::MilitaryDistrict: return "Military District";
    case Level2::oldcity: return "Old city";
    // Listed without a name on purpose: the empty result makes Update keep whatever text is there.
    case Level2::Metro:
    case Level2::School:
    case Level2::garge: break;
    }
    return {};
}

void ScoreDetails::Awake() {
    if (label) label->text = DetailsText();
}

void ScoreDetails::Update() {
    const std::string_view name = LocationName(GameSession::level2);
    // Compared first: the same name every frame costs nothing.
    if (!name.empty() && tex && tex->text != name) tex->text = name;
}

} // namespace ng
