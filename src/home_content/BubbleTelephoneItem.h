// One message of the chat on the phone.
#pragma once

#include "core/Prelude.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"

namespace larkspur
{

struct StringTemplate;

class BubbleTelephoneItem : public Component
{
public:
    static constexpr int kLineHeight = 40;

    struct Measure
    {
        float height; // of the plate
        int lines;    // the room that the message takes in the chat
    };

    // For a text of that many bytes.
    static Measure MeasureFor(int bytes, bool isChinese);

    // `icon` is the sender's head in the UI atlas.
    void InitShowInfo(const StringTemplate& text, std::string_view icon);

    void Describe(Fields& fields) override;

    int AddScaleY = 0; // in lines

private:
    Handle<Image> Image_Bg;
    Handle<Image> Image_IconHead;
    Handle<Text> Text_Info;
};

} // namespace larkspur
