# The grid base and the drawing stand-ins it paints with.
target_sources(tesserin_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Events.h
  ${CMAKE_CURRENT_LIST_DIR}/Graphics.cpp ${CMAKE_CURRENT_LIST_DIR}/Graphics.h
  ${CMAKE_CURRENT_LIST_DIR}/Grid.cpp ${CMAKE_CURRENT_LIST_DIR}/Grid.h
)
