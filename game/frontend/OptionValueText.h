#pragma once
// How the options window writes a slider's value beside its track. Numbers only, so no
// term is needed; a missing label is skipped.

namespace ng {
class Text;
}

namespace ng::OptionValueText {

// 0..1 as a whole percentage: "80%".
void Percent(Text* label, float fraction);
// One decimal, halves away from zero (7.25 shows 7.3, where printf would round to even).
void OneDecimal(Text* label, float value);
void Whole(Text* label, float value);

} // namespace ng::OptionValueText
