; Every instruction form of the table once, in a program dosasm accepts.
StackSg       segment  para stack 'Stack'
                   dw  64 dup(?)
StackSg       ends
DataSg        segment  para 'Data'
                    b  db  0
                    w  dw  00
                  arr  dw  10 dup(0)
DataSg        ends
CodeSg        segment  para 'Code'
               assume  CS:CodeSg,DS:DataSg,SS:StackSg
Near1            proc  near
                  ret
                  ret  2
Near1            endp
Far1             proc  far
                  ret
                 retf  4
Far1             endp
Begin            Proc  far
                 push  DS
                  sub  AX,AX
                 push  AX
                  mov  AX,DataSg
                  mov  DS,AX
                  mov  ES,w
                  mov  w,ES
                  mov  AL,5
                  mov  BX,300
                  mov  b,1
                  mov  w[BX],0
                  mov  AX,w
                  mov  w,AX
                  mov  AL,b
                  mov  CX,[SI+BX]
                  mov  [DI-1],BH
                  mov  [DI+200],BH
                  mov  AL,[BP]
                  mov  DX,offset w
                  add  AL,1
                  add  AX,1000
                  add  BX,-1
                  add  w,0FFFFh
                  add  b,200
                   or  DL,30h
                  adc  AX,BX
                  sbb  w,CX
                  and  AX,000Fh
                  xor  BX,BX
                  cmp  w,15000
                  cmp  b,'-'
                 test  AL,1
                 test  BX,1
                 test  w,DX
                 test  CX,w
                 xchg  AX,CX
                 xchg  DX,AX
                 xchg  BL,b
                 xchg  w,SI
                  not  AX
                  neg  w[BX]
                  mul  w
                 imul  BL
                  div  CX
                 idiv  b
                  inc  CX
                  inc  b
                  dec  w
                  dec  CL
                 push  w
                  pop  w
                 push  ES
                  pop  ES
                  pop  BX
                  lea  SI,w+1
                  lea  DI,arr[BX]
                  shl  AX,1
                  sal  b,CL
                  shr  w,1
                  sar  DX,CL
                  rol  AL,1
                  ror  AL,CL
                  rcl  BX,1
                  rcr  BX,CL
Back:
                   je  Back
                  jne  Ahead
                 loop  Back
                 jcxz  Ahead
                  jmp  Back
                  jmp  short Ahead
                  jmp  Ahead
                  jmp  BX
                  jmp  w
                  jmp  Far1
                 call  Near1
                 call  Far1
                 call  BX
                 call  w
                  int  3
                  int  21h
                  cbw
                  cwd
                  nop
                  clc
                  stc
                  cld
                pushf
                 popf
                lodsb
                stosw
                movsb
                cmpsw
                scasb
                 xlat
                  aam
                  aad
Ahead:
                  mov  AX,4C00h
                  int  21h
Begin            endp
CodeSg           ends
                  end Begin
