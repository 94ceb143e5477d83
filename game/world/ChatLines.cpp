/*
 * Types out the texts found on the object's children, one after another, with a looping count of
 * letters owed by time. StartTyping moves the full words aside and empties the texts, Update puts
 * them back letter by letter, and Finish ends the typing and its sound.
 */
#include "game/world/ChatLines.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"

namespace ng {

// A given callback takes the place of the default, which applies the music volume to both the
// master and the playlists.
void PrepareForChat(const std::function<void()>& applyVolume) {
    if (applyVolume) {
        applyVolume();
    } else if (AudioManager* audio = AudioManager::TryCurrent()) {
        const float volume = GameSession::MusicVolume();
        audio->SetMasterVolume(volume);
        audio->SetPlaylistMasterVolume(volume);
    }
    Application::SetNeverSleep(true);
}

void ChatLines::StartTyping(std::string_view soundGroup) {
    if (typing) return;
    typing = true;
    for (GameObject* child : gameObject().Children()) {
        Text* text = child->GetComponent<Text>();
        if (!text) continue;
        // written and lines grow together, so one index serves both.
        written.push_back(text->text);
        text->text.clear(); // keeps its room: the letters to come fit without allocating
        lines.emplace_back(text);
    }
    if (AudioManager* audio = AudioManager::TryCurrent()) typingVoice = audio->PlaySound(soundGroup, 1, "typing").voice;
    // With no texts to type, the sound must not go on.
    if (lines.empty()) Finish();
}

void ChatLines::Update() {
    if (!typing || typed) return;
    // Fractions carry over: 2.5 owed types two letters and keeps 0.5. Unscaled time keeps the
    // typing going while the game is paused.
    owed += Time::unscaledDeltaTime() * lettersPerSecond;
    while (owed >= 1 && !typed) {
        const std::string& full = written[line];
        if (letters < full.size()) {
            // A letter is a whole UTF-8 sequence, never half of one.
            do {
                ++letters;
            } while (letters < full.size() && (static_cast<unsigned char>(full[letters]) & 0xC0) == 0x80);
            owed -= 1;
            if (Text* text = lines[line].Get()) text->text.assign(full, 0, letters);
        } else if (++line == lines.size()) {
            Finish();
        } else {
            letters = 0;
        }
    }
}

void ChatLines::ShowAll() {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (Text* text = lines[i].Get()) text->text = written[i];
    }
    Finish();
}

void ChatLines::Finish() {
    typed = true;
    StopTyping();
}

void ChatLines::StopTyping() {
    // Silences the voice only; letters still to come are not stopped here.
    if (AudioManager* audio = AudioManager::TryCurrent(); audio && typingVoice.IsValid()) audio->StopVoice(typingVoice);
    typingVoice = {};
}

void ChatLines::OnDestroy() { StopTyping(); }

} // namespace ng
