#pragma once
// Turns a line's bytes into text for display, with glibc's iconv for the document's
// code page. Bytes that do not decode show as U+FFFD; the line itself is never touched.
#include <iconv.h>

#include <QString>
#include <string_view>

#include "core/CodePage.h"

namespace tavrin {

class LineDecoder {
public:
    explicit LineDecoder(CodePage cp = CodePage::Cp932);
    ~LineDecoder();
    LineDecoder(const LineDecoder&) = delete;
    LineDecoder& operator=(const LineDecoder&) = delete;

    void SetCodePage(CodePage cp);

    QString Decode(std::string_view bytes) const;

private:
    void Open();
    void Close();

    CodePage cp_;
    iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
};

}  // namespace tavrin
