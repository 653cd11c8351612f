/*
 * Fills one chat message and sizes its plate by estimating lines from the byte count of the text,
 * not from the drawn text. InitShowInfo leaves the line count in AddScaleY, from which the chat
 * works out where later messages go.
 */
#include "home_content/BubbleTelephoneItem.h"

#include "core/widgets/UGUIAtlas.h"
#include "engine/scene/Fields.h"
#include "home_content/Talk.h"

namespace larkspur
{
namespace
{

constexpr float kWidth = 413;
constexpr float kLeastHeight = 100;

} // namespace

void BubbleTelephoneItem::Describe(Fields& fields)
{
    fields("Image_Bg", Image_Bg);
    fields("Image_IconHead", Image_IconHead);
    fields("Text_Info", Text_Info);
}

BubbleTelephoneItem::Measure BubbleTelephoneItem::MeasureFor(int bytes, bool isChinese)
{
    constexpr int kChineseLineBytes = 36;
    constexpr int kLatinLineBytes = 25;
    // A long text loses room where its lines break.
    constexpr int kLongText = 90;
    constexpr int kLongTextSlack = 10;

    const int lineBytes = isChinese ? kChineseLineBytes : kLatinLineBytes;
    const int length = bytes + (!isChinese && bytes > kLongText ? kLongTextSlack : 0);
    const int fullLines = length / lineBytes;
    // Up to two lines' worth fits the least height. A Latin text of 100 bytes counts as 110, which
    // gives 4 full lines, 3 extra ones, a height of 220 and 5 lines of room.
    const int extraLines = length <= 2 * lineBytes ? 0 : fullLines - 1;
    return {.height = kLeastHeight + extraLines * kLineHeight, .lines = fullLines + 1};
}

void BubbleTelephoneItem::InitShowInfo(const StringTemplate& text, std::string_view icon)
{
    LogInfo("{}", text.key);
    Image_IconHead->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, icon));
    Text_Info->SetText(text.text);

    const Measure measure = MeasureFor(text.text.size(), talk::IsChinese());
    AddScaleY = measure.lines;
    // The plate grows downwards.
    GameObject& plate = Image_Bg->Object();
    plate.SetSize({kWidth, measure.height});
    // Half the growth, 60 for a height of 220. The shift starts from the present position, so a
    // second call would add to it.
    plate.SetLocalY(plate.LocalPosition().y - (measure.height - kLeastHeight) / 2);
}

} // namespace larkspur
