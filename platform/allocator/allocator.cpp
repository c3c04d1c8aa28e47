// Every program of the game allocates through jemalloc, set up here.
//
// A software GL driver keeps each texture in the process's heap, so every scene change frees and allocates
// megabytes of pixels between the small blocks of everything else. The C library's allocator splits those
// holes for small blocks and grows the heap past them, by about one backdrop every few tours of the games;
// jemalloc keeps large blocks apart from small ones.
//
// Freed pages go back to the system at once, so that what the process holds follows what it uses: faulting
// them in again costs each scene change a few milliseconds, most of them on the threads that decode. One
// arena and no caches per thread, since the threads other than the main one allocate little.
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "narenas:1,tcache:false,dirty_decay_ms:0,muzzy_decay_ms:0";
}
