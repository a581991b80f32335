# The registry stand-in: hives kept as text files, one per hive.
target_sources(tesserin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HiveFile.cpp ${CMAKE_CURRENT_LIST_DIR}/HiveFile.h
  ${CMAKE_CURRENT_LIST_DIR}/Registry.cpp ${CMAKE_CURRENT_LIST_DIR}/Registry.h
  ${CMAKE_CURRENT_LIST_DIR}/RegistryHive.cpp ${CMAKE_CURRENT_LIST_DIR}/RegistryHive.h
)
