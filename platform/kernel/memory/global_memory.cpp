// Global and local memory blocks.
//
// A moveable block is reached through a table handle that is not its address;
// GlobalLock gives the address and counts the locks. A fixed block's handle is
// its address. Both kinds are found from their address (GlobalHandle).
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <unordered_map>

#include "kernel/handle_table.h"

namespace gdisuite::kernel {
namespace {

struct Block {
    std::unique_ptr<std::byte[]> storage;
    SIZE_T size = 0;
    UINT flags = 0;
    unsigned lock_count = 0;

    bool moveable() const { return (flags & GMEM_MOVEABLE) != 0; }
};

// No block may be larger than this (1 TiB): beyond it no machine of ours has the
// memory, and a request is refused before the allocator sees it.
// (On a 32-bit address space every size the type holds is below it.)
constexpr SIZE_T kMaxBlock =
    static_cast<SIZE_T>(std::min<unsigned long long>(1ull << 40, std::numeric_limits<SIZE_T>::max()));

std::unique_ptr<std::byte[]> allocate_storage(SIZE_T bytes, bool zero) {
    if (bytes > kMaxBlock) return nullptr;
    try {
        // One byte at least, so an empty block still has an address of its own.
#if defined(__cpp_lib_smart_ptr_for_overwrite)
        auto storage = std::make_unique_for_overwrite<std::byte[]>(std::max<SIZE_T>(bytes, 1));
#else
        auto storage = std::make_unique<std::byte[]>(std::max<SIZE_T>(bytes, 1));  // older libraries zero it
#endif
        if (zero) std::memset(storage.get(), 0, bytes);
        return storage;
    } catch (const std::bad_alloc&) {
        return nullptr;
    } catch (const std::length_error&) {
        return nullptr;
    }
}

class GlobalHeap {
public:
    HGLOBAL allocate(UINT flags, SIZE_T bytes) {
        auto storage = allocate_storage(bytes, (flags & GMEM_ZEROINIT) != 0);
        if (!storage) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        void* address = storage.get();
        void* handle = blocks_.insert(Block{std::move(storage), bytes, flags & (GMEM_MOVEABLE | GMEM_SHARE), 0});
        by_address_[address] = handle;
        return public_handle(handle);
    }

    HGLOBAL reallocate(HGLOBAL mem, SIZE_T bytes, UINT flags) {
        Block* block = find(mem);
        if (!block) return nullptr;
        if (flags & GMEM_MODIFY) return mem;
        if (!block->moveable() && bytes > block->size && !(flags & GMEM_MOVEABLE)) {
            // A fixed block may only move when the caller allows it.
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        auto storage = allocate_storage(bytes, false);
        if (!storage) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        std::memcpy(storage.get(), block->storage.get(), std::min(bytes, block->size));
        if ((flags & GMEM_ZEROINIT) && bytes > block->size) {
            std::memset(storage.get() + block->size, 0, bytes - block->size);
        }
        void* handle = by_address_.at(block->storage.get());
        by_address_.erase(block->storage.get());
        block->storage = std::move(storage);
        block->size = bytes;
        by_address_[block->storage.get()] = handle;
        return public_handle(handle);
    }

    LPVOID lock(HGLOBAL mem) {
        Block* block = find(mem);
        if (!block) return nullptr;
        if (block->moveable() && block->lock_count < GMEM_LOCKCOUNT) ++block->lock_count;
        return block->storage.get();
    }

    BOOL unlock(HGLOBAL mem) {
        Block* block = find(mem);
        if (!block) return FALSE;
        if (block->lock_count == 0) {
            SetLastError(ERROR_NOT_LOCKED);
            return FALSE;
        }
        --block->lock_count;
        if (block->lock_count == 0) SetLastError(NO_ERROR);
        return block->lock_count != 0;
    }

    HGLOBAL handle_of(LPCVOID pointer) {
        auto found = by_address_.find(pointer);
        if (found == by_address_.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        return public_handle(found->second);
    }

    HGLOBAL release(HGLOBAL mem) {
        Block* block = find(mem);
        if (!block) return mem;
        void* handle = by_address_.at(block->storage.get());
        by_address_.erase(block->storage.get());
        blocks_.erase(handle);
        return nullptr;
    }

    SIZE_T size(HGLOBAL mem) {
        Block* block = find(mem);
        return block ? block->size : 0;
    }

    UINT flags(HGLOBAL mem) {
        Block* block = find(mem);
        if (!block) return GMEM_INVALID_HANDLE;
        return block->lock_count | (block->flags & GMEM_SHARE);
    }

private:
    // The value the caller sees: the table handle, or the address of a fixed block.
    HGLOBAL public_handle(void* table_handle) {
        Block* block = blocks_.find(table_handle);
        return block->moveable() ? table_handle : block->storage.get();
    }

    Block* find(HGLOBAL mem) {
        if (Block* block = blocks_.find(mem); block && block->moveable()) return block;
        if (!HandleTable<Block>::has_kind(mem, HandleKind::Memory)) {
            if (auto found = by_address_.find(mem); found != by_address_.end()) {
                Block* block = blocks_.find(found->second);
                if (!block->moveable()) return block;
            }
        }
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }

    HandleTable<Block> blocks_{HandleKind::Memory};
    std::unordered_map<const void*, void*> by_address_;
};

GlobalHeap& heap() {
    static GlobalHeap instance;
    return instance;
}

}  // namespace
}  // namespace gdisuite::kernel

using gdisuite::kernel::heap;

extern "C" {

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
    return heap().allocate(flags, bytes);
}
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL mem, SIZE_T bytes, UINT flags) {
    return heap().reallocate(mem, bytes, flags);
}
LPVOID WINAPI GlobalLock(HGLOBAL mem) {
    return heap().lock(mem);
}
BOOL WINAPI GlobalUnlock(HGLOBAL mem) {
    return heap().unlock(mem);
}
HGLOBAL WINAPI GlobalHandle(LPCVOID pointer) {
    return heap().handle_of(pointer);
}
HGLOBAL WINAPI GlobalFree(HGLOBAL mem) {
    return heap().release(mem);
}
SIZE_T WINAPI GlobalSize(HGLOBAL mem) {
    return heap().size(mem);
}
UINT WINAPI GlobalFlags(HGLOBAL mem) {
    return heap().flags(mem);
}
// Local blocks are global blocks: the flag values coincide.
HLOCAL WINAPI LocalAlloc(UINT flags, SIZE_T bytes) {
    return heap().allocate(flags, bytes);
}
HLOCAL WINAPI LocalFree(HLOCAL mem) {
    return heap().release(mem);
}

}  // extern "C"
