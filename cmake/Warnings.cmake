# lw_warnings(target): our own warning set; errors when LINKWISE_WERROR is on.
function(lw_warnings tgt)
  target_compile_options(${tgt} PRIVATE -Wall -Wextra -Wshadow=local -Wno-unused-parameter)
  if(LINKWISE_WERROR)
    target_compile_options(${tgt} PRIVATE -Werror)
  endif()
endfunction()
