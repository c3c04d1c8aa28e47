// Every program of the game allocates through jemalloc, set up here.
//
// A software GL driver keeps each texture in the process's heap, so every scene change frees and allocates
// megabytes of pixels between the small blocks of everything else. The C library's allocator splits those
// holes for small blocks and grows the heap past them, by about one backdrop every few tours of the games;
// jemalloc keeps large blocks apart from small ones.
//
// Blocks of 64 KiB and more, which are pixels above all, live in an arena of their own whose freed pages go
// back to the system at once, so that what the process holds follows the pictures it uses: faulting them in
// again costs each scene change a few milliseconds, most of them on the threads that decode. The pages of
// small blocks are kept for 5 s, since a frame that builds a popup would otherwise fault in every page that
// the last one gave back. One arena for the rest and no caches per thread, since the threads other than the
// main one allocate little.
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf =
    "narenas:1,tcache:false,oversize_threshold:65536,dirty_decay_ms:5000,muzzy_decay_ms:0";
}
