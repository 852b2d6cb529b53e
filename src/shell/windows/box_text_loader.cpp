#include "shell/windows/box_text_loader.h"

#include <cstddef>
#include <utility>

#include "shell/windows/long_line_styles.h"

namespace grey {

// The editor's interface for filling a document that no view shows yet (its ILoader; the
// Qt package installs no header for it). Outside an anonymous namespace: the compiler must
// not take it for a class that nothing implements.
class EditorLoader {
public:
    virtual int Release() = 0;
    virtual int AddData(const char* data, std::ptrdiff_t length) = 0;  // 0 when it took the data
    virtual void* ConvertToDocument() = 0;

protected:
    ~EditorLoader() = default;
};

namespace {

// The sanitizer that checks the dynamic type of each virtual call knows no EditorLoader in
// the editor's document; the calls below are to the editor's own interface.
#define EDITOR_INTERFACE_CALL __attribute__((no_sanitize("vptr")))

EDITOR_INTERFACE_CALL EditorLoader* loader_of(void* pointer) { return static_cast<EditorLoader*>(pointer); }

}  // namespace

BoxTextLoader::BoxTextLoader(MultiLineBox* box) : box_(box) {
    loader_ = reinterpret_cast<void*>(
        box_->SendScintilla(QsciScintillaBase::SCI_CREATELOADER, 0UL, static_cast<long>(QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE)));
    long_line_loader_ = reinterpret_cast<void*>(
        box_->SendScintilla(QsciScintillaBase::SCI_CREATELOADER, 0UL, static_cast<long>(QsciScintillaBase::SC_DOCUMENTOPTION_DEFAULT)));
}

EDITOR_INTERFACE_CALL BoxTextLoader::~BoxTextLoader() {
    if (loader_) loader_of(loader_)->Release();
    if (long_line_loader_) loader_of(long_line_loader_)->Release();
}

EDITOR_INTERFACE_CALL bool BoxTextLoader::load(std::string_view text) {
    // In one piece: the editor then sizes its buffer once, where pieces would grow it step
    // by step, each step a copy of all before it.
    if (!loader_) return false;
    if (has_long_line(text)) std::swap(loader_, long_line_loader_);
    if (!loader_) return false;
    loaded_ = loader_of(loader_)->AddData(text.data(), static_cast<std::ptrdiff_t>(text.size())) == 0;
    return loaded_;
}

EDITOR_INTERFACE_CALL void BoxTextLoader::take() {
    if (!loader_ || !loaded_) return;
    void* document = loader_of(loader_)->ConvertToDocument();
    loader_ = nullptr;
    box_->show_document(document);
}

void BoxTextLoader::take_or_set(std::string_view text) {
    if (loaded_) take();
    else box_->set_box_text(text);
}

}  // namespace grey
