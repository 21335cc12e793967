# Stores a program or module that the build makes inside another one, as a Qt resource
# ":/<prefix>/<alias>": debug information is stripped (it would only make the copy that
# start-up or the first use writes out larger) and the bytes are stored uncompressed, so
# that the copy is plain.
#   embed_built_binary(<target> <prefix> <alias> <out_var>)
# sets <out_var> to the generated source that holds the resource; compile it into the
# program that carries the copy.
function(embed_built_binary target prefix alias out_var)
  set(stripped ${CMAKE_CURRENT_BINARY_DIR}/${alias}-embedded)
  add_custom_command(OUTPUT ${stripped}
                     COMMAND ${CMAKE_OBJCOPY} --strip-debug $<TARGET_FILE:${target}> ${stripped}
                     DEPENDS ${target})
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${alias}.qrc)
  file(GENERATE OUTPUT ${qrc}
       CONTENT "<RCC><qresource prefix=\"/${prefix}\"><file alias=\"${alias}\">${stripped}</file></qresource></RCC>\n")
  set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_${alias}.cpp)
  add_custom_command(OUTPUT ${source}
                     COMMAND Qt6::rcc --no-compress --name ${alias} --output ${source} ${qrc}
                     DEPENDS ${stripped} ${qrc}
                     COMMENT "Embedding ${alias}")
  set_source_files_properties(${source} PROPERTIES SKIP_AUTOGEN ON)
  set(${out_var} ${source} PARENT_SCOPE)
endfunction()
