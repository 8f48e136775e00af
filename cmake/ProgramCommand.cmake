# The command by which a test script starts a program of the build: the
# program itself, or where it is built for another platform, a small script in
# the build tree that starts it through the cross-compiling emulator.
function(suchen_program_command result target)
  if(NOT CMAKE_CROSSCOMPILING)
    set(${result} $<TARGET_FILE:${target}> PARENT_SCOPE)
    return()
  endif()
  set(wrapper ${PROJECT_BINARY_DIR}/emulated/${target})
  set(${result} ${wrapper} PARENT_SCOPE)
  get_property(written GLOBAL PROPERTY SUCHEN_EMULATED_PROGRAMS)
  if(target IN_LIST written)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY SUCHEN_EMULATED_PROGRAMS ${target})
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "' '" emulator)
  file(GENERATE OUTPUT ${wrapper}
    CONTENT "#!/bin/sh\nexec '${emulator}' '$<TARGET_FILE:${target}>' \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
