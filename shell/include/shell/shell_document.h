// The empty document of every program. The class is spelled out by a macro so
// that each program's document has its own name and runtime class name
// ("CPellorinDoc" ...) and derives from CDocument directly.
#pragma once

#include <afxwin.h>

#define SHELL_DECLARE_DOCUMENT(ClassName)      \
    class ClassName : public CDocument {       \
    protected:                                 \
        ClassName() = default;                 \
        DECLARE_DYNCREATE(ClassName)           \
                                               \
    public:                                    \
        BOOL OnNewDocument() override;         \
        void Serialize(CArchive& ar) override; \
                                               \
    protected:                                 \
        DECLARE_MESSAGE_MAP()                  \
    }

// The document stores nothing, so Serialize neither writes nor reads.
#define SHELL_IMPLEMENT_DOCUMENT(ClassName)               \
    IMPLEMENT_DYNCREATE(ClassName, CDocument)             \
    BEGIN_MESSAGE_MAP(ClassName, CDocument)               \
    END_MESSAGE_MAP()                                     \
    BOOL ClassName::OnNewDocument() {                     \
        return CDocument::OnNewDocument() ? TRUE : FALSE; \
    }                                                     \
    void ClassName::Serialize(CArchive&) {}
