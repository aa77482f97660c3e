// CObject and CRuntimeClass: class records linked to their base classes.
#include <afx.h>

// Defines the root class record and answers type questions by following base links from an
// object's record. The schema value 0xFFFF marks a class as not serializable.
CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

CRuntimeClass* CObject::GetThisClass() {
    return &CObject::classCObject;
}
CRuntimeClass* CObject::GetRuntimeClass() const {
    return &CObject::classCObject;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const {
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

void CObject::Serialize(CArchive&) {}

CObject* CRuntimeClass::CreateObject() {
    // Null for classes that have no create function, such as CObject itself.
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

// Compares record addresses, not names. A class counts as derived from itself, and a null argument
// gives FALSE.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->m_pBaseClass) {
        if (cls == pBaseClass) return TRUE;
    }
    return FALSE;
}
