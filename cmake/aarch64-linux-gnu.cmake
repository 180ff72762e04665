# Cross build for 64-bit ARM Linux (the phones' ABI, arm64-v8a) with Debian's cross compilers and
# the arm64 libraries installed beside the native ones through multiarch (scripts/setup-arm64.sh).
# The programs run on this machine under qemu-user: CTest and test discovery start every test
# binary through the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch keeps the arm64 libraries in /usr/lib/aarch64-linux-gnu and shares /usr/include: the
# search stays on the real root and the library architecture picks the arm64 folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

find_program(HOLDOUT_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${HOLDOUT_QEMU_AARCH64}")
