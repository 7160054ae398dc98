# The build chooses sources by folder. Inside each subsystem folder of src/:
#   *.cpp          portable code (never includes a Win32 header): zelcore
#   win32/*.cpp    the Win32 layer: zeltoolkit (toolkit) or the program
#                  library of each edition (every other subsystem)
# The OS seam's implementations sit in src/seam/posix and src/seam/win32; the
# one for the platform being built goes into zelcore.
# Subsystems from the bottom layer up; a folder may include only folders
# before it (scripts/check-layers holds the same order).
set(ZEL_SUBSYSTEMS seam toolkit resources events core calsync setup alarm english editor notebook notes
    mainwin)

set(ZEL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -g
    -fno-omit-frame-pointer)

# The .cpp files directly inside src/<subsystem>/<sub> for every subsystem.
function(zel_sources out sub)
  set(found)
  foreach(subsystem ${ZEL_SUBSYSTEMS})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${subsystem}/${sub}*.cpp)
    list(APPEND found ${sources})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# zelcore (and zelcore_san for the sanitized native tests): every portable
# source plus the OS seam of the platform.
function(zel_define_core_libraries)
  zel_sources(sources "")
  if(WIN32)
    file(GLOB os CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/seam/win32/*.cpp)
  else()
    file(GLOB os CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/seam/posix/*.cpp)
  endif()
  add_library(zelcore STATIC ${sources} ${os})
  target_include_directories(zelcore PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(NOT WIN32 AND ZEL_SANITIZE AND ZEL_TESTS)
    add_library(zelcore_san STATIC ${sources} ${os})
    target_include_directories(zelcore_san PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(zelcore_san PUBLIC ${ZEL_SANITIZER_FLAGS})
    target_link_options(zelcore_san PUBLIC ${ZEL_SANITIZER_FLAGS})
  endif()
endfunction()

# System libraries the program needs only when a window or a sound asks for
# them (the list views, the file dialogs, the sound player, the calendar
# sync's HTTP) are loaded at their first call instead of at start: loading
# them (comctl32 above all) takes most of the start-up time under Wine. Each gets a delay-import
# library built from the list of functions the program calls from it
# (cmake/delay/<name>.def; a new call is added there, or the link fails).
function(zel_define_delay_imports)
  find_program(ZEL_DLLTOOL x86_64-w64-mingw32-dlltool REQUIRED)
  foreach(name comctl32 comdlg32 winmm winhttp shlwapi)
    set(def ${PROJECT_SOURCE_DIR}/cmake/delay/${name}.def)
    set(out ${CMAKE_BINARY_DIR}/delay/lib${name}_delayed.a)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/delay
      COMMAND ${ZEL_DLLTOOL} --input-def ${def} --dllname ${name}.dll --output-delaylib ${out}
      DEPENDS ${def} VERBATIM)
    add_custom_target(${name}_delayed_lib DEPENDS ${out})
    add_library(${name}_delayed INTERFACE)
    target_link_libraries(${name}_delayed INTERFACE ${out} delayimp)
    add_dependencies(${name}_delayed ${name}_delayed_lib)
  endforeach()
endfunction()

# zeltoolkit: the window toolkit over Win32.
function(zel_define_toolkit_library)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/toolkit/win32/*.cpp)
  add_library(zeltoolkit STATIC ${sources})
  target_include_directories(zeltoolkit PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zeltoolkit PUBLIC zelcore user32 gdi32 comctl32_delayed comdlg32_delayed)
endfunction()

# Vell32 (Russian) and Vell32_en (English): every win32/ folder above the
# toolkit, compiled per edition into a library (which the Win32 tests link
# too) and the executable, laid out with what it finds beside it in an
# install folder a user can copy and run: build/<tree>/Zelmora-ru/ and
# Zelmora-en/. The English edition's own subsystem (english/) is compiled
# into the English edition only. The entry is the file named *_main.cpp.
function(zel_define_programs)
  set(program_sources)
  set(english_sources)
  set(entry)
  foreach(subsystem ${ZEL_SUBSYSTEMS})
    if(subsystem STREQUAL "seam" OR subsystem STREQUAL "toolkit")
      continue()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${subsystem}/win32/*.cpp)
    foreach(src ${sources})
      if(src MATCHES "_main\\.cpp$")
        set(entry ${src})
      elseif(subsystem STREQUAL "english")
        list(APPEND english_sources ${src})
      else()
        list(APPEND program_sources ${src})
      endif()
    endforeach()
  endforeach()

  set(ZEL_INSTALL_DIRS "" CACHE INTERNAL "")
  foreach(edition ru en)
    if(edition STREQUAL "ru")
      set(exe Vell32)
      set(edition_sources ${program_sources})
      set(folders userdata sounds melodys batchs iconslib help flash)
    else()
      set(exe Vell32_en)
      set(edition_sources ${program_sources} ${english_sources})
      set(folders userdata sounds melodys batchs iconslib help)
    endif()
    set(lib zelprogram_${edition})
    set(dir ${CMAKE_BINARY_DIR}/Zelmora-${edition})

    add_library(${lib} STATIC ${edition_sources})
    target_include_directories(${lib} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    # The calendar sync's transport (WinHTTP, a memory stream for XmlLite)
    # is loaded at the first pass.
    target_link_libraries(${lib} PUBLIC zeltoolkit zelcore winmm_delayed shell32 advapi32 user32 gdi32
                          winhttp_delayed shlwapi_delayed)
    if(edition STREQUAL "en")
      target_compile_definitions(${lib} PUBLIC ZEL_EDITION_ENGLISH)
    endif()

    add_executable(${exe} WIN32 ${entry} $<TARGET_OBJECTS:zelresources>)
    target_link_libraries(${exe} PRIVATE ${lib})
    target_link_options(${exe} PRIVATE -municode)
    set_target_properties(${exe} PROPERTIES OUTPUT_NAME Vell32 RUNTIME_OUTPUT_DIRECTORY ${dir})
    add_dependencies(${exe} music_dll icons_dll classics_mus folk_mus)

    # The same program linked with a seam of the tests, whose request to end
    # the session is written to exit.log beside it (tests/program).
    if(ZEL_TESTS)
      add_executable(${exe}_exitlog WIN32 ${entry}
                     ${PROJECT_SOURCE_DIR}/tests/program/exit_log_seam.cpp
                     $<TARGET_OBJECTS:zelresources>)
      target_link_libraries(${exe}_exitlog PRIVATE ${lib})
      target_link_options(${exe}_exitlog PRIVATE -municode)
      set_target_properties(${exe}_exitlog PROPERTIES OUTPUT_NAME Vell32x
                            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/exit-log-${edition})
    endif()

    zel_ship_edition(${exe} ${edition} ${dir} "${folders}")
    set(ZEL_INSTALL_DIRS ${ZEL_INSTALL_DIRS} ${dir} CACHE INTERNAL "")
  endforeach()
endfunction()

# What one edition ships, from one list: its install folder DIR (the program
# with music.dll, icons.dll, melodys\*.mus, help\ and the empty data FOLDERS beside it)
# and the same folder packed for a Windows user into DIR.zip. The zip is
# packed from the build's outputs, not from the folder, so that nothing a
# run of the program left there gets in.
function(zel_ship_edition exe edition dir folders)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  get_filename_component(top ${dir} NAME)
  target_link_options(${exe} PRIVATE -s)  # shipped: no symbol table
  set(help ${PROJECT_SOURCE_DIR}/src/setup/help/${edition})
  file(GLOB_RECURSE help_files CONFIGURE_DEPENDS ${help}/*)
  # Pairs: the name inside the folder, the file.
  set(shipped
    music.dll $<TARGET_FILE:music_dll>
    icons.dll $<TARGET_FILE:icons_dll>
    melodys/$<TARGET_FILE_NAME:classics_mus> $<TARGET_FILE:classics_mus>
    melodys/$<TARGET_FILE_NAME:folk_mus> $<TARGET_FILE:folk_mus>)

  set(layout)
  set(pack --file $<TARGET_FILE_NAME:${exe}> $<TARGET_FILE:${exe}> --tree help ${help})
  foreach(folder ${folders})
    list(APPEND layout COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/${folder})
    list(APPEND pack --dir ${folder})
  endforeach()
  set(files)
  while(shipped)
    list(POP_FRONT shipped name file)
    list(APPEND layout COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${dir}/${name})
    list(APPEND pack --file ${name} ${file})
    list(APPEND files ${file})
  endwhile()
  add_custom_command(TARGET ${exe} POST_BUILD ${layout}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${help} ${dir}/help
    VERBATIM)

  add_custom_command(OUTPUT ${dir}.zip
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/pack-zip ${dir}.zip ${top} ${pack}
    DEPENDS ${exe} $<TARGET_FILE:${exe}> ${files} ${help_files} ${PROJECT_SOURCE_DIR}/scripts/pack-zip
    COMMENT "Packing ${top}.zip"
    VERBATIM)
  add_custom_target(zip_${edition} ALL DEPENDS ${dir}.zip)
endfunction()
