/*
 * Lets a window procedure travel as a number that also tells which form it takes. A procedure of
 * the caller's own form is its plain address; one of the other form goes into a table, and its
 * index fills the low 16 bits of a value whose higher bits are all set. Decoding tries the table
 * first and otherwise reads an address in the caller's form. Entries are never removed, so a value
 * once given keeps its meaning.
 */
#include "user/wide/window_procedure.h"

#include <cstddef>
#include <vector>

#include "user/wide/message_text.h"

namespace gdisuite::user {
namespace {

// The values of the other form lie in the top 64 Ki of the address space,
// where no code is: an index into the table below.
constexpr ULONG_PTR kIndexBits = 0xFFFF;
constexpr ULONG_PTR kValueBase = ~kIndexBits;

std::vector<Procedure>& Procedures() {
    static std::vector<Procedure> procedures;
    return procedures;
}

bool IsProcedureValue(LONG_PTR value) {
    const auto bits = static_cast<ULONG_PTR>(value);
    // With two entries, index 1 is a value and index 2 is read as an address.
    return (bits & kValueBase) == kValueBase && (bits & kIndexBits) < Procedures().size();
}

}  // namespace

LONG_PTR ProcedureValue(Procedure procedure, bool callerWide) {
    if (!procedure.proc || procedure.wide == callerWide) return reinterpret_cast<LONG_PTR>(procedure.proc);
    std::vector<Procedure>& table = Procedures();
    std::size_t index = 0;
    // The same pair gets its old index back, so repeated queries don't grow the table.
    while (index < table.size() && (table[index].proc != procedure.proc || table[index].wide != procedure.wide)) {
        ++index;
    }
    if (index == table.size()) {
        // Index 0xFFFF is never given out, so -1 is never a table value.
        if (index >= kIndexBits) return reinterpret_cast<LONG_PTR>(procedure.proc);  // full: the bare procedure
        table.push_back(procedure);
    }
    return static_cast<LONG_PTR>(kValueBase | index);
}

Procedure ProcedureOfValue(LONG_PTR value, bool callerWide) {
    if (IsProcedureValue(value)) return Procedures()[static_cast<ULONG_PTR>(value) & kIndexBits];
    return {reinterpret_cast<WNDPROC>(value), callerWide};
}

LONG_PTR ProcedureValueFor(LONG_PTR value, bool valueWide, bool callerWide) {
    return ProcedureValue(ProcedureOfValue(value, valueWide), callerWide);
}

LRESULT CallProcedureValue(LONG_PTR value, bool callerWide, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const Procedure procedure = ProcedureOfValue(value, callerWide);
    if (!procedure.proc) return 0;
    if (procedure.wide == callerWide) return procedure.proc(hwnd, msg, wParam, lParam);
    return procedure.wide ? CallWithWideText(procedure.proc, hwnd, msg, wParam, lParam)
                          : CallWithAnsiText(procedure.proc, hwnd, msg, wParam, lParam);
}

}  // namespace gdisuite::user
