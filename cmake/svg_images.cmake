# Renders the SVG drawings of an asset folder into the resource folder.
include_guard(GLOBAL)

find_program(OLV_RSVG_CONVERT rsvg-convert REQUIRED)

# Device pixels per content unit of the rendered files. An SVG's width and height are
# its shown size in content units, so 3 keeps every image sharp up to a screen scale of 3.
set(OLV_SVG_ZOOM 3 CACHE STRING "Pixels per content unit of the images rendered from SVG")

# olv_render_svg_folder(SUBDIR): every *.svg of the calling folder becomes a file in
# ${OLV_RESOURCE_DIR}/SUBDIR, built as part of olv_assets. NAME.svg gives the PNG
# NAME.png; NAME.jpg.svg gives the JPEG NAME.jpg (rendered to PNG, then converted).
function(olv_render_svg_folder subdir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.svg)
  set(out_dir ${OLV_RESOURCE_DIR}/${subdir})
  file(MAKE_DIRECTORY ${out_dir})
  set(outputs)
  foreach(svg ${sources})
    get_filename_component(file ${svg} NAME)
    string(REGEX REPLACE "\\.svg$" "" name ${file})
    if(name MATCHES "\\.jpg$")
      set(png ${CMAKE_CURRENT_BINARY_DIR}/${name}.png)
      set(out ${out_dir}/${name})
      add_custom_command(OUTPUT ${out} ${png}
        COMMAND ${OLV_RSVG_CONVERT} --zoom ${OLV_SVG_ZOOM} --output ${png} ${svg}
        COMMAND olv_imgconv ${png} ${out} 90
        DEPENDS ${svg} olv_imgconv
        COMMENT "Rendering ${subdir}/${name}"
        VERBATIM)
    else()
      set(out ${out_dir}/${name}.png)
      add_custom_command(OUTPUT ${out}
        COMMAND ${OLV_RSVG_CONVERT} --zoom ${OLV_SVG_ZOOM} --output ${out} ${svg}
        DEPENDS ${svg}
        COMMENT "Rendering ${subdir}/${name}.png"
        VERBATIM)
    endif()
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(olv_assets_${subdir} DEPENDS ${outputs})
  add_dependencies(olv_assets olv_assets_${subdir})
endfunction()

# olv_render_svg_widths(TARGET SVG OUT1 WIDTH1 [OUT2 WIDTH2 ...]): one drawing rendered
# into several files of the resource folder, each at its width in pixels (the height
# keeps the drawing's ratio), built as part of olv_assets under the target's name.
function(olv_render_svg_widths target svg)
  set(outputs)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs file width)
    set(out ${OLV_RESOURCE_DIR}/${file})
    get_filename_component(dir ${out} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    add_custom_command(OUTPUT ${out}
      COMMAND ${OLV_RSVG_CONVERT} --width ${width} --keep-aspect-ratio --output ${out} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering ${file}"
      VERBATIM)
    list(APPEND outputs ${out})
  endwhile()
  add_custom_target(${target} DEPENDS ${outputs})
  add_dependencies(olv_assets ${target})
endfunction()
