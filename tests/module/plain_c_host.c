/* A host without a Qt application of its own: a plain C program that loads the module, lets it go with
 * LibExit and either unloads it or leaves it loaded until the process ends. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: plain_c_host LIBRARY dlclose|keep\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "%s\n", dlerror());
        return 3;
    }
    void (*libExit)(void) = (void (*)(void))dlsym(library, "LibExit");
    if (!libExit)
        return 4;
    libExit();
    if (strcmp(argv[2], "dlclose") == 0 && dlclose(library) != 0)
        return 5;
    puts("exited cleanly");
    return 0;
}
