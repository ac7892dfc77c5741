# The editor benchmark (native build): the portable editor and list rules on a
# 1000-entry catalogue. bench/editor_bench.sh builds it without sanitizers.
add_executable(editor_bench ${CMAKE_CURRENT_LIST_DIR}/editor_bench.cpp)
target_link_libraries(editor_bench PRIVATE core)
