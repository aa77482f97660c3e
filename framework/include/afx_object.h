// CObject, CRuntimeClass and the DYNAMIC / DYNCREATE / SERIAL macros.
#pragma once

#include <windows.h>

#include <cassert>
#include <cstddef>

class CObject;
class CArchive;
class CDumpContext;

// One static record describes each class, and the address of the record is its identity. The
// m_pBaseClass links form a chain that ends at CObject, so every base on the way needs a record of
// its own.
struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                   // 0xFFFF: created dynamically but not serialised
    CObject* (*m_pfnCreateObject)();  // null: no dynamic creation
    CRuntimeClass* m_pBaseClass;      // null for CObject

    // A new object of the class, or null when the class is not dynamically creatable.
    CObject* CreateObject();
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class CObject {
public:
    // Virtual because objects are handed around, and may be deleted, as CObject pointers, for
    // instance those from CreateObject.
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const {}
    virtual void Dump(CDumpContext&) const {}

    static CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass();

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// Goes through a static function that derived classes inherit: a class without one of the DECLARE
// macros yields the record of its nearest base that has one.
#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// Leaves the access at public, so the class must state its own access label after the macro.
// Pasting the class name into the member name (classCView for CView) keeps a record from hiding
// that of its base.
#define DECLARE_DYNAMIC(class_name)         \
public:                                     \
    static CRuntimeClass class##class_name; \
    static CRuntimeClass* GetThisClass();   \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

// The initialiser holds only constants and addresses, so the records are ready before any
// constructor runs and do not depend on the order in which source files are initialised.
#define GDISUITE_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                                  \
    CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), wSchema, pfnNew, \
                                                   &base_class_name::class##base_class_name};                          \
    CRuntimeClass* class_name::GetThisClass() {                                                                        \
        return &class_name::class##class_name;                                                                         \
    }                                                                                                                  \
    CRuntimeClass* class_name::GetRuntimeClass() const {                                                               \
        return &class_name::class##class_name;                                                                         \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    GDISUITE_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

// The class must be concrete and have a default constructor, which may be protected because
// CreateObject is a member. The caller owns the new object.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* class_name::CreateObject() {                \
        return new class_name;                           \
    }                                                    \
    GDISUITE_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, &class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema) \
    CObject* class_name::CreateObject() {                      \
        return new class_name;                                 \
    }                                                          \
    GDISUITE_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, &class_name::CreateObject)

// Checks that are on in debug builds and cost nothing otherwise.
#ifdef NDEBUG
#define ASSERT(f) ((void)0)
// Still evaluates f, unlike ASSERT, which drops its argument in this branch. An expression with a
// needed side effect therefore belongs in VERIFY.
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#else
#define ASSERT(f) assert(f)
#define VERIFY(f) assert(f)
// Tests the pointer only; the object's AssertValid is not called.
#define ASSERT_VALID(p) assert((p) != nullptr)
#endif
#define ASSERT_KINDOF(class_name, object) ASSERT((object)->IsKindOf(RUNTIME_CLASS(class_name)))
#define DEBUG_ONLY(f) ((void)0)

// Diagnostic output goes nowhere: the programs log nothing.
inline void AfxTrace(LPCSTR, ...) {}
// The arguments vanish unevaluated, whereas a call of AfxTrace still evaluates them.
#define TRACE(...) ((void)0)
#define TRACE0(sz) ((void)0)
#define TRACE1(sz, p1) ((void)0)
#define TRACE2(sz, p1, p2) ((void)0)
#define TRACE3(sz, p1, p2, p3) ((void)0)
#define UNUSED(x) ((void)(x))
#define UNUSED_ALWAYS(x) ((void)(x))

#ifndef AFXAPI
#define AFXAPI
#endif
#define AFX_CDECL
#ifndef PASCAL
#define PASCAL
#endif
#define AFX_DATA
#define AFX_NOVTABLE
