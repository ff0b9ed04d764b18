;ษออออออออออออออออออออออออออออออออออออออออออออออออออป
;บ      Kompiler of a small teaching language       บ
;บ       Target: 16-bit DOS, MASM/TASM syntax       บ
;บ      Assemble and link this file to run it       บ
;บ       Written by the compiler; do not edit       บ
;ศออออออออออออออออออออออออออออออออออออออออออออออออออผ
Title         Kompiler
;-------------------------------------------
StackSg       segment  para stack 'Stack'
                   dw  32767 dup(?)
StackSg       ends
;-------------------------------------------
DataSg        segment  para 'Data'
                    w  dw  00
                    f  db  0
                   aw  dw  3 dup(0)
                   af  db  3 dup(0)
              @probel  db  13,10,'$'
           @WriteSymb  db  6 dup(' '),'$'
          @ASCIIToHex  db  6 dup(' ')
            @Factor10  dw  1
               @Smesh  dw  00
DataSg        ends
;------------------------------------------
CodeSg        segment  para 'Code'
               assume  CS:CodeSg,DS:DataSg,SS:StackSg

Begin            Proc  far
                 push  DS
                  sub  AX,AX
                 push  AX
                  mov  AX,DataSg
                  mov  DS,AX

                  mov  AX,1000
                  mov  w,AX

                  mov  AX,1
                  mov  f,AL

                  mov  AX,2
                  sub  AX,1
                  inc  AX
                  mov  BX,2
                  mul  BX
                  sub  AX,2
                 push  AX
                  mov  AX,w
                  pop  BX
                  mov  aw[BX],AX

                  mov  AX,3
                  sub  AX,1
                  inc  AX
                  dec  AX
                 push  AX
                  xor  AX,AX
                  mov  AL,f
                  pop  BX
                  mov  af[BX],AL

EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin