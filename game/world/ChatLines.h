#pragma once
// The lines of a story chat, typed out letter by letter with the sound of typing: the
// texts of the labels under its object, top to bottom, appear one after the other as if
// written while the player reads. The typing stops once the last line is out.

#include "engine/audio/VoiceId.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

class Text;

class ChatLines : public Component {
public:
    float lettersPerSecond = 40;

    // Blanks the lines and types them out, with the "typing" sound of the group.
    void StartTyping(std::string_view soundGroup);
    void Update() override;
    void OnDestroy() override;

    bool IsTyped() const { return typed; }
    // Every line at once, as written.
    void ShowAll();
    // Silences the typing (the chat is being left).
    void StopTyping();

private:
    void Finish();

    std::vector<Handle<Text>> lines;
    std::vector<std::string> written;
    size_t line = 0;    // the line being typed
    size_t letters = 0; // bytes of it shown
    float owed = 0;     // letters due and not yet shown
    bool typing = false;
    bool typed = false;
    VoiceId typingVoice;
};

// What both chats do as they open: the stored volume on the sound and the music (through
// the sound options when given, which live above the world), and the screen kept awake
// while the player reads.
void PrepareForChat(const std::function<void()>& applyVolume);

} // namespace ng
